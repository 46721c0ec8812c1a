/*
 * Asks the scene's Android bridge to hold the screen awake at component start.
 */
#include "round/ScreenSleep.h"

#include "platform/android/AndroidBridge.h"
#include "platform/scene/Scene.h"

namespace to {

void ScreenSleep::OnStart() {
    GetScene().Service<AndroidBridge>().KeepScreenAwake();
}

}  // namespace to
