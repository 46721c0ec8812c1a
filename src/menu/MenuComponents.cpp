#include "menu/MenuComponents.h"

#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "menu/PageIndicator.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Register<MenuDrag>();
    registry.Register<MenuPageSwitch>();
    registry.Register<PageIndicator>();
}

}  // namespace to
