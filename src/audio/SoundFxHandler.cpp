#include "audio/SoundFxHandler.h"

#include "data/GameData.h"

namespace to {

void SoundFxHandler::OnCreate() {
    soundFXEnabled = GameData::Store().GetInt("SoundEnabled", 1) != 0;
}

}  // namespace to
