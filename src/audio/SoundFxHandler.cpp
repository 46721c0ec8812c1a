/*
 * Any nonzero stored value turns this object's effects on; zero mutes them.
 */
#include "audio/SoundFxHandler.h"

#include "data/GameData.h"
#include "data/SettingsStore.h"

namespace to {

void SoundFxHandler::OnCreate() {
    soundFXEnabled = SettingsStore::Read(GameData::Store(), Setting::SoundEnabled) != 0;
}

}  // namespace to
