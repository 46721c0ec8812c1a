#include "platform/android/HeadlessAndroidBridge.h"

#include "platform/core/Log.h"

namespace to {

void HeadlessAndroidBridge::MoveTaskToBack() {
    LogInfo("android: move task to back");
    calls.emplace_back("MoveTaskToBack");
}

void HeadlessAndroidBridge::OpenStorePage() {
    lastLink = StorePageLink(StorePackage());
    LogInfo("android: open store page %s", lastLink.c_str());
    calls.push_back("OpenStorePage " + lastLink);
}

void HeadlessAndroidBridge::Vibrate(int milliseconds) {
    calls.push_back("Vibrate " + std::to_string(milliseconds));
}

void HeadlessAndroidBridge::KeepScreenAwake() {
    LogInfo("android: keep the screen awake");
    calls.emplace_back("KeepScreenAwake");
}

}  // namespace to
