/*
 * Passes nine component types to the registry it is given, one Register call each, and keeps no
 * state. The play headers are needed because each type must be declared where its call names it.
 */
#include "play/PlayComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "play/Box.h"
#include "play/BoxAppear.h"
#include "play/CameraMover.h"
#include "play/Character.h"
#include "play/CoinCollect.h"
#include "play/CoinRotate.h"
#include "play/CoinScaler.h"
#include "play/Spawner.h"
#include "play/Stack.h"

namespace to {

void RegisterPlayComponents(ComponentRegistry& registry) {
    registry.Register<Spawner>();
    registry.Register<Box>();
    registry.Register<BoxAppear>();
    registry.Register<Stack>();
    registry.Register<Character>();
    registry.Register<CameraMover>();
    registry.Register<CoinCollect>();
    registry.Register<CoinRotate>();
    registry.Register<CoinScaler>();
}

}  // namespace to
