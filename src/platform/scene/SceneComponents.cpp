/*
 * Registers AnimationTrack and Animator, so that scene files can name them as component types.
 */
#include "platform/scene/SceneComponents.h"

#include "platform/scene/Animator.h"

namespace to {

void RegisterSceneComponents(ComponentRegistry& registry) {
    registry.Register<AnimationTrack>();
    registry.Register<Animator>();
}

}  // namespace to
