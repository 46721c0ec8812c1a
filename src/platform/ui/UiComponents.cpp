/*
 * Enters the interface component types, from Canvas to Button, in the registry it is given,
 * through one function that keeps no state; a new type joins them with its own include and
 * Register line.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace to {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<RectTransform>();
    registry.Register<Text>();
    registry.Register<Image>();
    registry.Register<Slider>();
    registry.Register<ScrollView>();
    registry.Register<RectMask>();
    registry.Register<GridLayout>();
    registry.Register<Button>();
}

}  // namespace to
