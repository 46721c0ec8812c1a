#include "platform/audio/LateAudioDevice.h"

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
    for (const std::shared_ptr<SoundClip>& clip : early) {
        if (clip->IsSilent()) continue;
        // The output keeps each clip in its own form, found again by its path whichever copy
        // it is given: ours need no samples from now on.
        out->Load(clip->Path());
        if (!clip->Compressed()) clip->DropSamples();
    }
    for (auto& [ours, name] : waiting) Pair(ours, out->AddPlayer(std::move(name)));
    waiting.clear();
    if (music.owner && music.clip) {
        out->PlayMusic(Outer(music.owner), *music.clip, music.volume, music.loop, music.position,
                       music.frame);
        if (music.paused) out->PauseMusic();
    }
    music = {};
    early.clear();
    clips.reset();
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
    if (out) out->SetAssetRoot(root);
    if (clips) clips->SetAssetRoot(root);
    assetRoot = std::move(root);
}

std::shared_ptr<SoundClip> LateAudioDevice::Load(std::string_view path) {
    if (out) return out->Load(path);
    std::shared_ptr<SoundClip> clip = clips->Load(path);
    if (early.empty() || early.back() != clip) early.push_back(clip);
    return clip;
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
    waiting.erase(player);
    if (music.owner == player) music = {};
}

AudioDevice::VoiceId LateAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                float volume, bool loop, uint64_t frame) {
    // Before the output there is nothing to hear it on; started late, it would sound late.
    const PlayerId theirs = Outer(player);
    if (!theirs) return 0;
    return out->PlaySound(theirs, clip, volume, loop, frame);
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
        out->PlayMusic(Outer(player), clip, volume, loop, startSeconds, frame);
        return;
    }
    // Our own copy of the clip, which outlives the caller's reference.
    std::shared_ptr<SoundClip> kept = clips->Load(clip.Path());
    music = {player, kept, volume, loop, false, kept->ClampPosition(startSeconds, loop), frame};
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
    return music.owner && !music.paused && music.clip && !music.clip->IsSilent();
}

double LateAudioDevice::MusicPosition() const {
    if (out) return out->MusicPosition();
    return music.owner ? music.position : 0.0;
}

void LateAudioDevice::SetMusicPosition(double seconds) {
    if (out)
        out->SetMusicPosition(seconds);
    else if (music.owner && music.clip)
        music.position = music.clip->ClampPosition(seconds, music.loop);
}

void LateAudioDevice::SetMuted(bool on) {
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
