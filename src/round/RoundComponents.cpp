/*
 * Hands the registry one entry for each component type of the round flow and keeps no state of its
 * own. TallOrderGame::RegisterComponents calls it after the platform's components and before those
 * of play, menu, effects and audio.
 */
#include "round/RoundComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "round/BackCloses.h"
#include "round/Game.h"
#include "round/MenuCoinUpdate.h"
#include "round/MenuController.h"
#include "round/PressGrace.h"
#include "round/RetryCountdown.h"
#include "round/RoundPause.h"
#include "round/RoundResultBoard.h"
#include "round/ScreenSleep.h"
#include "round/TapHint.h"

namespace to {

void RegisterRoundComponents(ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<MenuController>();
    registry.Register<RetryCountdown>();
    registry.Register<ScreenSleep>();
    registry.Register<MenuCoinUpdate>();
    registry.Register<RoundPause>();
    registry.Register<BackCloses>();
    registry.Register<TapHint>();
    registry.Register<PressGrace>();
    registry.Register<RoundResultBoard>();
}

}  // namespace to
