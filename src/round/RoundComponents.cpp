#include "round/RoundComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "round/Game.h"
#include "round/MenuCoinUpdate.h"
#include "round/MenuController.h"
#include "round/RetryCountdown.h"
#include "round/ScreenSleep.h"

namespace to {

void RegisterRoundComponents(ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<MenuController>();
    registry.Register<RetryCountdown>();
    registry.Register<ScreenSleep>();
    registry.Register<MenuCoinUpdate>();
}

}  // namespace to
