#include "round/TallOrderGame.h"

#include "data/GameData.h"
#include "platform/app/AppServices.h"
#include "platform/app/PlatformComponents.h"

namespace to {

void TallOrderGame::RegisterComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
}

void TallOrderGame::OnStart(AppServices& services) {
    // Player data is built before the first scene component can ask for it, on the real store.
    GameData::Configure(*services.store, *services.clock);
    GameData::Start();
}

}  // namespace to
