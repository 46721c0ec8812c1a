// The browser's stand-in for the phone's calls: vibration through the page's vibrator, the
// store page in a new tab, the back gesture walking history entries of the game's own and the
// back key leaving the page, and a screen kept awake while shown.
#pragma once

#include "platform/android/AndroidBridge.h"

namespace to {

class WebAndroidBridge final : public AndroidBridge {
  public:
    void MoveTaskToBack() override;
    void OpenStorePage() override;
    void KeepScreenAwake() override;
    void Vibrate(int milliseconds) override;
    void SetBackSteps(int steps) override;
};

}  // namespace to
