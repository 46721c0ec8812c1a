// The per-object copy of the sound-effects switch: every component that plays effects asks the
// one on its own object before it plays.
#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace to {

class SoundFxHandler final : public Component {
    TO_COMPONENT(SoundFxHandler)
  public:
    // Read from the store at creation, so objects made later (coins) follow the switch too.
    void OnCreate() override;

    bool SoundFXEnabled() const { return soundFXEnabled; }
    void SetSoundFXEnabled(bool on) { soundFXEnabled = on; }

  private:
    bool soundFXEnabled = true;
};

}  // namespace to
