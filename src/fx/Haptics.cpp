#include "fx/Haptics.h"

#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "platform/android/AndroidBridge.h"
#include "platform/scene/Scene.h"

namespace to {

bool Haptics::Enabled() {
    return GameData::Store().GetInt(SettingsKeys::VibrationEnabled, 1) != 0;
}

void Haptics::Buzz(const Scene& scene, int milliseconds) {
    if (!Enabled()) return;
    scene.Service<AndroidBridge>().Vibrate(milliseconds);
}

}  // namespace to
