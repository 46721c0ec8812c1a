#include "audio/SoundFxHandler.h"

#include "data/GameData.h"
#include "data/SettingsKeys.h"

namespace to {

void SoundFxHandler::OnCreate() {
    soundFXEnabled = GameData::Store().GetInt(SettingsKeys::SoundEnabled, 1) != 0;
}

}  // namespace to
