// Scene-wide drawing settings: the ambient light colour that every lit surface gets on top of
// the directional light. The game may change it at run time.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class RenderSettings final : public Component {
    TO_COMPONENT(RenderSettings)
  public:
    // Used as well when a scene has no RenderSettings at all.
    static constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};
    Color ambientColor = kDefaultAmbient;

    void Fields(FieldVisitor& f) override { f("ambientColor", ambientColor); }
};

}  // namespace to
