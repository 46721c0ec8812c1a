// The phone's calls in a scene nobody gave a bridge: each does nothing.
#pragma once

#include "platform/android/AndroidBridge.h"

namespace to {

class NullAndroidBridge final : public AndroidBridge {
  public:
    void MoveTaskToBack() override {}
    void OpenStorePage() override {}
    void KeepScreenAwake() override {}
    void Vibrate(int /*milliseconds*/) override {}
};

}  // namespace to
