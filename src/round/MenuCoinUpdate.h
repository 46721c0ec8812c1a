// The menu's coin counter: the stored balance plus the credits of the round in play, so coins
// count up on the label as they are collected, before the round adds them to the balance.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class MenuCoinUpdate final : public Component {
    TO_COMPONENT(MenuCoinUpdate)
  public:
    // Writes the text label on this component's own object.
    void OnFrame() override;
};

}  // namespace to
