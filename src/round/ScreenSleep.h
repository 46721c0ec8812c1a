// Keeps the device screen from dimming while the game runs.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class ScreenSleep final : public Component {
    TO_COMPONENT(ScreenSleep)
  public:
    void OnStart() override;
};

}  // namespace to
