/*
 * Reads the vibration setting from the store at every buzz, so flipping the switch takes effect
 * from the next one.
 */
#include "fx/Haptics.h"

#include "data/GameData.h"
#include "data/SettingsStore.h"
#include "platform/android/AndroidBridge.h"
#include "platform/scene/Scene.h"

namespace to {

bool Haptics::Enabled() {
    return SettingsStore::Read(GameData::Store(), Setting::VibrationEnabled) != 0;
}

void Haptics::Buzz(const Scene& scene, int milliseconds) {
    if (!Enabled()) return;
    scene.Service<AndroidBridge>().Vibrate(milliseconds);
}

}  // namespace to
