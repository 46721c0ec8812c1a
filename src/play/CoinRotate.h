// The idle spin of a coin: half a turn per second about its own up axis.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class CoinRotate final : public Component {
    TO_COMPONENT(CoinRotate)
  public:
    static constexpr float kDegreesPerSecond = 180.0f;

    bool rotate = true;

    void Fields(FieldVisitor& f) override;
    void OnFrame() override;
    void stopRotate() { rotate = false; }
};

}  // namespace to
