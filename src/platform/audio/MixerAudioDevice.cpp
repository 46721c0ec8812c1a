#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace to {
namespace {

int MixerVolume(float volume) {
    if (!std::isfinite(volume)) return MIX_MAX_VOLUME;
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio output: ") + SDL_GetError();
        return nullptr;
    }
    // 1024 frames at 44.1 kHz: about 23 ms from a tap to its sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio output: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    LogInfo("audio output on %s", SDL_GetCurrentAudioDriver());
    auto device = std::make_unique<MixerAudioDevice>(Token{});
    device->stream = std::make_unique<MixerMusicStream>();
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    stream.reset();  // no audio thread reads a chunk after this
    for (auto& [path, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::PlayerId MixerAudioDevice::AddPlayer(std::string name) {
    PlayerId id = nextPlayer++;
    players.emplace(id, std::move(name));
    return id;
}

void MixerAudioDevice::RemovePlayer(PlayerId player) {
    StopSounds(player);
    if (musicOwner == player) StopMusic();
    players.erase(player);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const SoundClip& clip) {
    if (auto it = chunks.find(clip.Path()); it != chunks.end()) return it->second;
    const WavData& data = clip.Data();
    // The bytes were checked and rewritten in the plain layout when the clip was read.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.wav.data(), int(data.wav.size())), 1);
    if (!chunk)
        LogError("sound \"%s\": cannot be decoded: %s", clip.Path().c_str(), Mix_GetError());
    chunks.emplace(clip.Path(), chunk);
    return chunk;
}

AudioDevice::VoiceId MixerAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                 float volume, bool loop, uint64_t) {
    if (clip.IsSilent()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The channel is chosen here rather than by SDL_mixer so its volume is set before it plays.
    int channel = -1;
    for (int c = 0; c < kChannels; ++c)
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    if (channel < 0) {
        LogDebug("sound \"%s\" dropped: every channel is busy", clip.Path().c_str());
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        LogWarning("sound \"%s\" cannot play: %s", clip.Path().c_str(), Mix_GetError());
        return 0;
    }
    if (paused) Mix_Pause(channel);
    channels[size_t(channel)] = {player, nextVoice};
    return nextVoice++;
}

bool MixerAudioDevice::IsSoundPlaying(VoiceId voice) const {
    if (!voice) return false;
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].voice == voice) return Mix_Playing(c) != 0;
    return false;
}

void MixerAudioDevice::StopSound(VoiceId voice) {
    if (!voice) return;
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].voice == voice) {
            Mix_HaltChannel(c);
            channels[size_t(c)] = {};
        }
}

void MixerAudioDevice::StopSounds(PlayerId player) {
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].player == player) {
            Mix_HaltChannel(c);
            channels[size_t(c)] = {};
        }
}

void MixerAudioDevice::PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                                 double startSeconds, uint64_t) {
    StopMusic();
    musicOwner = player;
    musicVolume = volume;
    if (clip.IsSilent()) return;
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
        stream->Start(*chunk, loop, clip.ClampPosition(startSeconds, loop),
                      muted ? 0 : MixerVolume(volume));
    }
}

void MixerAudioDevice::StopMusic() {
    stream->Stop();
    musicOwner = 0;
    musicPaused = false;
    ApplyMusicHold();
}

void MixerAudioDevice::PauseMusic() {
    musicPaused = true;
    ApplyMusicHold();
}

void MixerAudioDevice::ResumeMusic() {
    musicPaused = false;
    ApplyMusicHold();
}

void MixerAudioDevice::ApplyMusicHold() {
    stream->SetHeld(musicPaused || paused);
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    musicVolume = volume;
    ApplyMusicVolume();
}

void MixerAudioDevice::ApplyMusicVolume() {
    stream->SetVolume(muted ? 0 : MixerVolume(musicVolume));
}

bool MixerAudioDevice::IsMusicPlaying() const {
    return musicOwner && !musicPaused && stream->Active();
}

double MixerAudioDevice::MusicPosition() const {
    return musicOwner ? stream->Position() : 0.0;
}

void MixerAudioDevice::SetMusicPosition(double seconds) {
    if (musicOwner) stream->SetPosition(seconds);
}

void MixerAudioDevice::SetMuted(bool on) {
    muted = on;
    Mix_MasterVolume(on ? 0 : MIX_MAX_VOLUME);
    ApplyMusicVolume();
}

void MixerAudioDevice::SetPaused(bool on) {
    if (paused == on) return;
    paused = on;
    if (on)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
    ApplyMusicHold();
}

}  // namespace to
