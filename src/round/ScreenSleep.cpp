#include "round/ScreenSleep.h"

#include "platform/android/AndroidBridge.h"
#include "platform/scene/Scene.h"

namespace to {

void ScreenSleep::OnStart() {
    if (AndroidBridge* android = GetScene().Get<AndroidBridge>()) android->KeepScreenAwake();
}

}  // namespace to
