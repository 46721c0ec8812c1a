// The shrink of a lost coin: its uniform scale follows a curve of the time since it was lost.
#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class CoinScaler final : public Component {
    TO_COMPONENT(CoinScaler)
  public:
    Curve curve;  // uniform scale over seconds since hide()
    bool m_hide = false;
    float hideTime = 0.0f;

    void Fields(FieldVisitor& f) override;
    void OnFrame() override;
    // Starts the shrink; the coin itself is destroyed by its collector.
    void hide() { m_hide = true; }
};

}  // namespace to
