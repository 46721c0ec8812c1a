// A debugging aid: a value set in the scene that ColorHelper::DebugValue reports. Nothing in the
// game reads it.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"

namespace to {

class ColorHelperThingScript final : public Component {
    TO_COMPONENT(ColorHelperThingScript)
  public:
    float value = 0.0f;

    void Fields(FieldVisitor& f) override { f("value", value); }
};

}  // namespace to
