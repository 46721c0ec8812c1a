/*
 * Copies the stored setting once; later changes arrive through MusicHandler calling
 * SetSoundFXEnabled.
 */
#include "audio/SoundFxHandler.h"

#include "data/GameData.h"
#include "data/SettingsStore.h"

namespace to {

void SoundFxHandler::OnCreate() {
    soundFXEnabled = GameData::Settings().IsOn(Setting::SoundEnabled);
}

}  // namespace to
