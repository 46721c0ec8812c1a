/*
 * Ties a component to its owner: the transform and scene are reached through the object, routines
 * are passed on to the scene, and named messages run handlers kept here.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace to {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}
Scene& Component::GetScene() const {
    return owner->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && lifetime.Alive() && owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Before creation only the flag is recorded. The flag is set first so that the scene receives
    // the resulting state: enabling a component on an inactive object reports false.
    if (created && owner) owner->GetScene().OnActiveChanged(*this, IsActiveAndEnabled());
}

void Component::On(std::string_view message, std::function<void()> handler) {
    for (auto& [name, h] : handlers)
        if (name == message) {
            // A second registration replaces the first, so a name has at most one handler and
            // Receive can stop at the first match.
            h = std::move(handler);
            return;
        }
    handlers.emplace_back(std::string(message), std::move(handler));
}

bool Component::Handles(std::string_view message) const {
    for (const auto& entry : handlers)
        if (entry.first == message) return true;
    return false;
}

void Component::Receive(std::string_view message) {
    for (auto& [name, h] : handlers)
        if (name == message) {
            h();
            return;
        }
}

void Component::StartRoutine(Routine& routine) {
    GetScene().StartRoutine(routine);
}
void Component::StopRoutine(Routine& routine) {
    GetScene().StopRoutine(routine);
}

}  // namespace to
