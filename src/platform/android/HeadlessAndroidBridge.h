// The stand-in of headless runs and tests: every call is logged and recorded, nothing happens.
#pragma once

#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"

namespace to {

class HeadlessAndroidBridge final : public AndroidBridge {
  public:
    void MoveTaskToBack() override;
    void OpenStorePage() override;
    void KeepScreenAwake() override;
    void Vibrate(int milliseconds) override;

    // "MoveTaskToBack", "OpenStorePage market://details?id=...", "KeepScreenAwake",
    // "Vibrate 30", in order.
    const std::vector<std::string>& Calls() const { return calls; }
    // The last link the store page would have opened; empty before the first.
    const std::string& LastLink() const { return lastLink; }

  private:
    std::vector<std::string> calls;
    std::string lastLink;
};

}  // namespace to
