/*
 * Hands twelve component types of the menu to the registry it is given, one Register call each,
 * and keeps no state of its own. Each type is named as a template argument, so a component added
 * to the list below also needs its header included above.
 */
#include "menu/MenuComponents.h"

#include "menu/CharacterBuy.h"
#include "menu/CharacterPicker.h"
#include "menu/CharacterPreview.h"
#include "menu/CharacterPreviewList.h"
#include "menu/CharacterSelectController.h"
#include "menu/CharacterSelector.h"
#include "menu/MenuDrag.h"
#include "menu/MenuPageSwitch.h"
#include "menu/PageIndicator.h"
#include "menu/RequirementWindow.h"
#include "menu/Snap.h"
#include "menu/StatisticsBoard.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Register<MenuDrag>();
    registry.Register<MenuPageSwitch>();
    registry.Register<PageIndicator>();
    registry.Register<Snap>();
    registry.Register<CharacterSelectController>();
    registry.Register<CharacterSelector>();
    registry.Register<CharacterPicker>();
    registry.Register<CharacterPreview>();
    registry.Register<CharacterPreviewList>();
    registry.Register<CharacterBuy>();
    registry.Register<RequirementWindow>();
    registry.Register<StatisticsBoard>();
}

}  // namespace to
