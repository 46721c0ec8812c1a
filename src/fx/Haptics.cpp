/*
 * Reads the stored vibration setting anew for each buzz, then passes the duration to the scene's
 * AndroidBridge service.
 */
#include "fx/Haptics.h"

#include "data/GameData.h"
#include "data/SettingsStore.h"
#include "platform/android/AndroidBridge.h"
#include "platform/scene/Scene.h"

namespace to {

bool Haptics::Enabled() {
    return GameData::Settings().IsOn(Setting::VibrationEnabled);
}

void Haptics::Buzz(const Scene& scene, int milliseconds) {
    if (!Enabled()) return;
    scene.Service<AndroidBridge>().Vibrate(milliseconds);
}

}  // namespace to
