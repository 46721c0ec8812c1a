#include "platform/audio/LateAudioDevice.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace to {
namespace {

template <class Id>
Id Lookup(const std::vector<std::pair<Id, Id>>& pairs, Id early) {
    for (const auto& [mine, theirs] : pairs)
        if (mine == early) return theirs;
    return 0;
}

}  // namespace

void LateAudioDevice::Await(Source given) {
    if (!opened) source = std::move(given);
}

AudioDevice::PlayerId LateAudioDevice::Given(PlayerId player) const {
    if (!opened || !(player & kEarlyPlayer)) return player;
    return Lookup(players, player);
}

AudioDevice::VoiceId LateAudioDevice::Given(VoiceId voice) const {
    if (!opened || !(voice & kEarlyVoice)) return voice;
    return Lookup(loops, voice);
}

void LateAudioDevice::RemovePlayer(PlayerId player) {
    if (const PlayerId given = Given(player)) Now().RemovePlayer(given);
    if (opened) std::erase_if(players, [player](const auto& p) { return p.first == player; });
}

void LateAudioDevice::StopSounds(PlayerId player) {
    if (const PlayerId given = Given(player)) Now().StopSounds(given);
}

AudioDevice::VoiceId LateAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                float volume, bool loop, uint64_t frame) {
    // Nothing would hear a one-shot before the output is there, nor hear it later at its time.
    if (!opened && !loop) return 0;
    return Now().PlaySound(Given(player), clip, volume, loop, frame);
}

bool LateAudioDevice::IsSoundPlaying(VoiceId voice) const {
    return Now().IsSoundPlaying(Given(voice));
}

void LateAudioDevice::StopSound(VoiceId voice) {
    Now().StopSound(Given(voice));
    if (opened) std::erase_if(loops, [voice](const auto& v) { return v.first == voice; });
}

AudioDevice::PlayerId LateAudioDevice::MusicOwner() const {
    const PlayerId owner = Now().MusicOwner();
    if (opened)
        for (const auto& [mine, theirs] : players)
            if (theirs == owner) return mine;
    return owner;
}

void LateAudioDevice::Update(float dt) {
    Now().Update(dt);
    if (opened || !source) return;
    std::unique_ptr<AudioDevice> device;
    std::string why;
    if (!source(device, why)) return;
    source = nullptr;
    if (!device) {
        // The run goes on as before, on the stand-in for good.
        LogWarning("no sound: %s", why.c_str());
        return;
    }
    standIn.HandOver(*device, players, loops);
    opened = std::move(device);
}

}  // namespace to
