// The panel under a preview that tells how its skin is had: nothing once owned, the price of a
// credit skin, or a bar of progress towards the achievement that earns it.
#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class Image;
class Text;

class CharacterBuy final : public Component {
    TO_COMPONENT(CharacterBuy)
  public:
    Ref<SceneObject> pricePanel;
    Ref<SceneObject> achPanel;
    Color buyColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color challengeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color achievedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<Image> achievementFill;
    Ref<Text> price;
    int32_t skin = 0;  // from the preview's look

    void Fields(FieldVisitor& f) override;
    // Every refresh of the skin list sends "BuyUpdate" down the list.
    void OnCreate() override;
    void OnStart() override { BuyUpdate(); }

    void BuyUpdate();
};

}  // namespace to
