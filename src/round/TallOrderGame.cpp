#include "round/TallOrderGame.h"

#include "platform/app/PlatformComponents.h"

namespace to {

void TallOrderGame::RegisterComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
}

}  // namespace to
