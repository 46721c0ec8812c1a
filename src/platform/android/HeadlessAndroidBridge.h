// The stand-in of headless runs and tests: every call is logged and recorded, nothing happens.
// The record keeps the latest calls only, so a long headless run stays flat in memory (a
// vibration on every perfect landing would otherwise grow it without end).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"

namespace to {

class HeadlessAndroidBridge final : public AndroidBridge {
  public:
    static constexpr size_t kDefaultRecordLimit = 1024;
    // `recordLimit` 0 keeps no record (the game's own headless runs).
    explicit HeadlessAndroidBridge(size_t recordLimitIn = kDefaultRecordLimit)
        : recordLimit(recordLimitIn) {}

    void MoveTaskToBack() override;
    void OpenStorePage() override;
    void KeepScreenAwake() override;
    void Vibrate(int milliseconds) override;
    // Kept, not recorded: it comes every frame.
    void SetBackSteps(int steps) override { backSteps = steps; }
    int BackSteps() const { return backSteps; }
    // None by default, as on a computer; a test may stand in for a phone that has one.
    bool HasStoreApp() const override { return storeApp; }
    void SetStoreApp(bool has) { storeApp = has; }

    // "MoveTaskToBack", "OpenStorePage market://details?id=...", "KeepScreenAwake",
    // "Vibrate 30", in order: the latest `recordLimit` of them.
    const std::vector<std::string>& Calls() const { return calls; }
    // The last link the store page would have opened; empty before the first.
    const std::string& LastLink() const { return lastLink; }

  private:
    void Record(std::string call);

    size_t recordLimit;
    bool storeApp = false;
    int backSteps = 0;
    std::vector<std::string> calls;
    std::string lastLink;
};

}  // namespace to
