/*
 * Records what is asked of it until Open makes the real output, then passes calls on to `out`.
 * Open replays the record in order of need: settings first, then clips and players, and last the
 * music, which relies on both. Player numbers stay this device's own, translated by Outer on the
 * way in and through `inner` on the way back, while voice numbers are the output's and pass
 * unchanged. Once set, `out` is never taken away, so testing it tells which phase a call falls in.
 */
#include "platform/audio/LateAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioDevice.h"

namespace to {

void LateAudioDevice::Open() {
    if (opened) return;
    opened = true;
    out = opener ? opener() : nullptr;
    opener = nullptr;
    // No output to be had: as silent as the output would have been, and as quiet about it.
    if (!out) out = std::make_unique<NullAudioDevice>(0);
    out->SetAssetRoot(assetRoot);
    out->SetMuted(muted);
    out->SetPaused(paused);
    // Read now, in the order they were asked for, each saying what is wrong with it as it would
    // have when first asked.
    for (const std::string& path : order) clips.find(path)->second.clip = out->Load(path);
    order.clear();
    // The output numbers players itself and `waiting` keeps no order, so our 1 and 2 may become
    // its 2 and 1; Pair records which is which.
    for (auto& [ours, name] : waiting) Pair(ours, out->AddPlayer(std::move(name)));
    waiting.clear();
    if (music.owner) {
        // `out` is set by now, so this Load goes to the output, and Outer finds the owner because
        // the players were paired just above.
        const std::shared_ptr<SoundClip> track = Load(music.path);
        out->PlayMusic(Outer(music.owner), *track, music.volume, music.loop, music.position,
                       music.frame);
        if (music.paused) out->PauseMusic();
    }
    music = {};
}

const SoundClip& LateAudioDevice::Real(const SoundClip& clip) const {
    const auto it = clips.find(clip.Path());
    if (it == clips.end() || it->second.standIn.get() != &clip || !it->second.clip) return clip;
    return *it->second.clip;
}

AudioDevice::PlayerId LateAudioDevice::Outer(PlayerId player) const {
    const auto it = outer.find(player);
    return it == outer.end() ? 0 : it->second;
}

void LateAudioDevice::Pair(PlayerId ours, PlayerId theirs) {
    outer[ours] = theirs;
    inner[theirs] = ours;
}

void LateAudioDevice::SetAssetRoot(std::string root) {
    // The output gets its copy first, because the next line moves the string away.
    if (out) out->SetAssetRoot(root);
    assetRoot = std::move(root);
}

std::shared_ptr<SoundClip> LateAudioDevice::Load(std::string_view path) {
    if (out) return out->Load(path);
    auto it = clips.find(path);
    if (it == clips.end()) {
        it = clips.emplace(std::string(path), Standing{}).first;
        it->second.standIn = std::make_shared<SoundClip>(it->first);
        order.push_back(it->first);
    }
    return it->second.standIn;
}

AudioDevice::PlayerId LateAudioDevice::AddPlayer(std::string name) {
    const PlayerId id = nextPlayer++;
    if (out)
        Pair(id, out->AddPlayer(std::move(name)));
    else
        waiting.emplace(id, std::move(name));
    return id;
}

void LateAudioDevice::RemovePlayer(PlayerId player) {
    if (out) {
        if (const PlayerId theirs = Outer(player)) {
            out->RemovePlayer(theirs);
            inner.erase(theirs);
        }
        outer.erase(player);
        return;
    }
    // Dropping the name here means Open never registers this player with the output.
    waiting.erase(player);
    if (music.owner == player) music = {};
}

AudioDevice::VoiceId LateAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                float volume, bool loop, uint64_t frame) {
    // Before the output there is nothing to hear it on; started late, it would sound late.
    const PlayerId theirs = Outer(player);
    // `outer` is filled only once `out` exists, so a non-zero number also proves that `out` can be
    // used.
    if (!theirs) return 0;
    return out->PlaySound(theirs, Real(clip), volume, loop, frame);
}

bool LateAudioDevice::IsSoundPlaying(VoiceId voice) const {
    return out && out->IsSoundPlaying(voice);
}

void LateAudioDevice::StopSound(VoiceId voice) {
    if (out) out->StopSound(voice);
}

void LateAudioDevice::StopSounds(PlayerId player) {
    if (out) out->StopSounds(Outer(player));
}

void LateAudioDevice::PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                                double startSeconds, uint64_t frame) {
    if (out) {
        out->PlayMusic(Outer(player), Real(clip), volume, loop, startSeconds, frame);
        return;
    }
    // Where it starts is fitted to the clip once the clip is read.
    const double start = std::isfinite(startSeconds) ? std::max(startSeconds, 0.0) : 0.0;
    // Replaces the whole earlier request, its pause included, so new music starts unpaused.
    music = {player, clip.Path(), volume, loop, false, start, frame};
}

void LateAudioDevice::StopMusic() {
    if (out)
        out->StopMusic();
    else
        music = {};
}

void LateAudioDevice::PauseMusic() {
    if (out)
        out->PauseMusic();
    else
        music.paused = true;
}

void LateAudioDevice::ResumeMusic() {
    if (out)
        out->ResumeMusic();
    else
        music.paused = false;
}

void LateAudioDevice::SetMusicVolume(float volume) {
    if (out)
        out->SetMusicVolume(volume);
    else
        music.volume = volume;
}

AudioDevice::PlayerId LateAudioDevice::MusicOwner() const {
    if (!out) return music.owner;
    const auto it = inner.find(out->MusicOwner());
    return it == inner.end() ? 0 : it->second;
}

bool LateAudioDevice::IsMusicPlaying() const {
    if (out) return out->IsMusicPlaying();
    // Held music counts as playing although its position stands still until Open.
    return music.owner && !music.paused;
}

double LateAudioDevice::MusicPosition() const {
    if (out) return out->MusicPosition();
    return music.owner ? music.position : 0.0;
}

void LateAudioDevice::SetMusicPosition(double seconds) {
    if (out)
        out->SetMusicPosition(seconds);
    else if (music.owner)
        music.position = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
}

void LateAudioDevice::SetMuted(bool on) {
    // Kept up to date after Open too, since Muted answers from this field.
    muted = on;
    if (out) out->SetMuted(on);
}

void LateAudioDevice::SetPaused(bool on) {
    paused = on;
    if (out) out->SetPaused(on);
}

void LateAudioDevice::Update(float dt) {
    if (out) out->Update(dt);
}

}  // namespace to
