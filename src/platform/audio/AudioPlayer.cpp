/*
 * Turns component events and direct calls into requests to the scene's audio device, made under
 * the player id that OnCreate obtains and OnDestroy gives up. Play sends the loaded clip either to
 * the music stream or to an effect channel, whose voice id is kept for stopping it. Whether the
 * stream is still this player's is asked of the device each time, since another player can take it
 * in between.
 */
#include "platform/audio/AudioPlayer.h"

#include <cmath>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Scene.h"

namespace to {

void AudioPlayer::Fields(FieldVisitor& f) {
    f("clip", clip);
    f("loop", loop);
    f("playOnStart", playOnStart);
    f("volume", volume);
    f("music", music);
}

void AudioPlayer::OnCreate() {
    // The device is never missing while the player lives; it is let go in OnDestroy.
    device = &GetScene().Service<AudioDevice>();
    id = device->AddPlayer(Object().Name());
    if (!clip.empty()) loaded = LoadSoundClip(GetScene(), clip);
}

void AudioPlayer::OnStart() {
    startDone = true;
    if (playOnStart) Play();
}

void AudioPlayer::OnEnable() {
    // The first enable comes before OnStart, which decides on its own.
    if (!startDone || (!resumeOnEnable && !playOnStart)) return;
    // Music still held is resumed in place; an effect cut by OnDisable, or music whose stream
    // another player took, goes through Play instead.
    if (resumeOnEnable && OwnsMusic()) {
        resumeOnEnable = false;
        device->ResumeMusic();
        return;
    }
    resumeOnEnable = false;
    if (device && loaded) Play();
}

void AudioPlayer::OnDisable() {
    if (!device) return;
    // Read before the pause and the stop below, since after them IsPlaying would be false.
    resumeOnEnable = IsPlaying();
    if (OwnsMusic()) {
        // Paused, not stopped: enabling the player again continues where it was.
        if (device->IsMusicPlaying()) device->PauseMusic();
    }
    device->StopSounds(id);
    voice = 0;
}

void AudioPlayer::OnDestroy() {
    if (device) device->RemovePlayer(id);
    device = nullptr;
    id = 0;
    voice = 0;
}

bool AudioPlayer::OwnsMusic() const {
    return device && id && device->MusicOwner() == id;
}

void AudioPlayer::PlayOneShot(const SoundClip& sound, float volumeScale) {
    if (!device || !IsActiveAndEnabled()) return;
    device->PlaySound(id, sound, volume * volumeScale, false, GetScene().FrameNumber());
}

void AudioPlayer::Play() {
    if (!device || !loaded || !IsActiveAndEnabled()) return;
    const uint64_t frame = GetScene().FrameNumber();
    if (music) {
        device->PlayMusic(id, *loaded, volume, loop, pendingTime, frame);
        // The kept position is used up by this start; from here Time reads the stream.
        pendingTime = 0.0;
    } else {
        // Its clip starts over; one-shots sounding meanwhile go on.
        device->StopSound(voice);
        voice = device->PlaySound(id, *loaded, volume, loop, frame);
    }
}

void AudioPlayer::Stop() {
    resumeOnEnable = false;
    pendingTime = 0.0;
    if (!device) return;
    if (OwnsMusic()) device->StopMusic();
    device->StopSounds(id);
    voice = 0;
}

void AudioPlayer::SetClip(std::shared_ptr<SoundClip> sound) {
    if (sound == loaded) return;
    // OwnsMusic is false without a device, so the pointer needs no check of its own.
    if (OwnsMusic()) device->StopMusic();
    pendingTime = 0.0;
    loaded = std::move(sound);
    clip = loaded ? loaded->Path() : std::string();
}

void AudioPlayer::SetVolume(float v) {
    // Kept for the next Play as well, which hands it to the device.
    volume = v;
    if (OwnsMusic()) device->SetMusicVolume(v);
}

bool AudioPlayer::IsPlaying() const {
    if (!device) return false;
    if (music) return OwnsMusic() && device->IsMusicPlaying();
    return device->IsSoundPlaying(voice);
}

double AudioPlayer::Time() const {
    if (!music) return 0.0;
    return OwnsMusic() ? device->MusicPosition() : pendingTime;
}

void AudioPlayer::SetTime(double seconds) {
    if (!music) return;
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    if (OwnsMusic())
        device->SetMusicPosition(seconds);
    else
        pendingTime = seconds;
}

}  // namespace to
