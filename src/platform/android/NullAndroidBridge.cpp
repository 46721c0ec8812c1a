/*
 * Logs a warning and hands over a bridge of empty methods, so callers still get an object.
 */
#include "platform/android/NullAndroidBridge.h"

#include "platform/core/Log.h"

namespace to {

std::unique_ptr<AndroidBridge> AndroidBridge::MakeNull() {
    LogWarning("no platform bridge: back to background, store page, screen and vibration ignored");
    return std::make_unique<NullAndroidBridge>();
}

}  // namespace to
