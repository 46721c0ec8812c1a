/*
 * Turns each call into a line of text in a bounded record instead of acting on the system.
 */
#include "platform/android/HeadlessAndroidBridge.h"

#include <utility>

#include "platform/core/Log.h"

namespace to {

void HeadlessAndroidBridge::Record(std::string call) {
    // Without this return a limit of 0 would reach the erase below with an empty vector, which is
    // undefined behaviour.
    if (recordLimit == 0) return;
    // The oldest entry makes room: with a limit of 2, a third call leaves the second and third.
    if (calls.size() >= recordLimit) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

void HeadlessAndroidBridge::MoveTaskToBack() {
    LogInfo("android: move task to back");
    Record("MoveTaskToBack");
}

void HeadlessAndroidBridge::OpenStorePage() {
    lastLink = StorePageLink(StorePackage());
    LogInfo("android: open store page %s", lastLink.c_str());
    Record("OpenStorePage " + lastLink);
}

void HeadlessAndroidBridge::Vibrate(int milliseconds) {
    Record("Vibrate " + std::to_string(milliseconds));
}

void HeadlessAndroidBridge::KeepScreenAwake() {
    LogInfo("android: keep the screen awake");
    Record("KeepScreenAwake");
}

}  // namespace to
