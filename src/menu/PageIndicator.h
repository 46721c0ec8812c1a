// The page indicator: pulses between light grey and white, fades out as the pages leave their
// rest position, and goes away for good once a round starts.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace to {

class Image;
class MenuController;

class PageIndicator final : public Component {
    TO_COMPONENT(PageIndicator)
  public:
    Ref<Image> pageIndicator;     // on this object
    float indicatorTime = 0.0f;   // seconds since created
    float originPosition = 0.0f;  // the followed object's local x at rest
    Ref<SceneObject> positionFollower;
    // Local-x distance from rest over which the indicator fades out completely.
    static constexpr float positionAlphaFadeValue = 500.0f;
    Ref<MenuController> menu;

    void Fields(FieldVisitor& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace to
