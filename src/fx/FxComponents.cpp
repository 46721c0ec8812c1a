/*
 * Hands the scene components of this folder to the registry, one Register call per class with the
 * type as template argument, which is why the header of each class is included.
 * TallOrderGame::RegisterComponents calls it along with the platform, round, play, menu and audio
 * sets.
 */
#include "fx/FxComponents.h"

#include "fx/BriefNote.h"
#include "fx/CharacterComboEffect.h"
#include "fx/CharacterLook.h"
#include "fx/ColorHelperThingScript.h"
#include "fx/ColorModifier.h"
#include "fx/ComboTracker.h"
#include "fx/MaterialBlink.h"
#include "fx/ParticleFx.h"
#include "fx/PointTracker.h"
#include "fx/ScoreAddTracker.h"
#include "fx/ScoreEffects.h"
#include "fx/Shaker.h"
#include "fx/SquareSizer.h"
#include "fx/SwitchIcon.h"
#include "fx/UIColorChanger.h"
#include "fx/UIScale.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

// ColorHelper and Haptics have no entry because they are plain classes with static members, not
// Components.
void RegisterFxComponents(ComponentRegistry& registry) {
    registry.Register<ColorModifier>();
    registry.Register<UIColorChanger>();
    registry.Register<ColorHelperThingScript>();
    registry.Register<PointTracker>();
    registry.Register<ComboTracker>();
    registry.Register<ScoreAddTracker>();
    registry.Register<ScoreEffects>();
    registry.Register<MaterialBlink>();
    registry.Register<ParticleFx>();
    registry.Register<CharacterComboEffect>();
    registry.Register<CharacterLook>();
    registry.Register<Shaker>();
    registry.Register<SquareSizer>();
    registry.Register<UIScale>();
    registry.Register<SwitchIcon>();
    registry.Register<BriefNote>();
}

}  // namespace to
