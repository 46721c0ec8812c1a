/*
 * Plays effects on SDL_mixer channels and music on a separate MixerMusicStream. Load converts an
 * uncompressed clip to the output's format once and keeps the result in `chunks`, from which both
 * PlaySound and PlayMusic draw; compressed clips go to the stream as they are. `channels` records
 * which player and voice last started on each channel, and the stop and query methods search it.
 * The device-wide `muted` and `paused` are combined with the music's own volume and pause in
 * ApplyMusicVolume and ApplyMusicHold, so neither setting overwrites the other.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/MixerAudioOpener.h"
#include "platform/audio/PcmUpsample.h"
#include "platform/audio/WavData.h"
#include "platform/core/Log.h"

namespace to {
namespace {

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64 and 1.7 is clamped to 128. A value that is
// not finite gives full volume, as it could not be clamped and rounded sensibly.
int MixerVolume(float volume) {
    if (!std::isfinite(volume)) return MIX_MAX_VOLUME;
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip's samples resampled into the output's format, at their exact size: SDL_mixer's own
// loader keeps its whole conversion buffer, sixteen times a mono 22 kHz track (11 MB for 16 s of
// music). Fed in slices so the converter's work buffer stays small too.
bool ToOutputFormat(const MixerLibrary& mix, const WavData& data, std::vector<uint8_t>& out,
                    std::string* error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!mix.QuerySpec(&rate, &format, &channels)) {
        *error = "the audio output is closed";
        return false;
    }
    // The direct route for 16-bit output; when PcmUpsample declines the clip, SDL's converter
    // below takes over.
    if (format == AUDIO_S16SYS && PcmUpsample::To(data, rate, channels, out)) return true;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(data.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, Uint8(data.channels),
                           data.sampleRate, format, Uint8(channels), rate);
    if (!stream) {
        *error = SDL_GetError();
        return false;
    }
    const size_t outFrame = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
    out.clear();
    // One second of 22050 Hz sound for 44100 Hz 16-bit stereo reserves (44100 + 64) * 4 = 176656
    // bytes; the spare 64 frames leave room for rounding, so the slices rarely force a regrowth.
    out.reserve(size_t(double(data.frames) * rate / data.sampleRate + 64) * outFrame);
    // SDL refuses a put that splits an input frame; 16384 divides evenly by frames of 1, 2 and 4
    // bytes, which covers 8-bit and 16-bit mono and stereo.
    constexpr size_t kSlice = 16384;
    const uint8_t* in = data.Samples();
    bool ok = true;
    auto drain = [&] {
        const int ready = SDL_AudioStreamAvailable(stream);
        if (ready <= 0) return;
        const size_t at = out.size();
        out.resize(at + size_t(ready));
        const int got = SDL_AudioStreamGet(stream, out.data() + at, ready);
        // Cuts the buffer back to what was really delivered; a failed get returns a negative count
        // and adds nothing.
        out.resize(at + size_t(std::max(got, 0)));
    };
    for (size_t at = 0; ok && at < data.SampleBytes(); at += kSlice) {
        const size_t n = std::min(kSlice, data.SampleBytes() - at);
        ok = SDL_AudioStreamPut(stream, in + at, int(n)) == 0;
        drain();
    }
    // The resampler holds back some samples while it waits for more input. Flushing releases them
    // for the last drain; without it the clip would lose its end.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    if (!ok) *error = SDL_GetError();
    SDL_FreeAudioStream(stream);
    // Keeps whole frames only: with 4-byte frames, 1002 bytes become 1000.
    out.resize(out.size() / outFrame * outFrame);
    return ok && !out.empty();
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    return MixerAudioOpener(false).Take(error);
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Adopt(const MixerLibrary& library) {
    const MixerLibrary* mix = &library;
    // Makes the mixer's channel numbers match the indexes of `channels`, which the loops below run
    // through up to kChannels.
    mix->AllocateChannels(kChannels);
    LogInfo("audio output on %s", SDL_GetCurrentAudioDriver());
    auto device = std::make_unique<MixerAudioDevice>(Token{}, *mix);
    device->stream = std::make_unique<MixerMusicStream>(*mix);
    // Clips are kept converted to the output's format, and counted against the budget so.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // If the query fails, `format` stays 0, so the clips get no output format and no limiter is
    // installed.
    if (mix->QuerySpec(&rate, &format, &channels))
        device->clips.SetOutputFormat(rate, channels, SDL_AUDIO_BITSIZE(format) / 8);
    // The output is opened as 16-bit samples (the format may not change); any other would be
    // left as mixed, only quieter.
    if (format == AUDIO_S16SYS) {
        device->limiter = std::make_unique<PeakLimiter>(kOutputGain, kOutputCeiling,
                                                        kLimiterRelease, rate, channels);
        // SDL_mixer calls this on the audio thread with the finished mix. The length is in bytes,
        // so 4096 bytes are 2048 samples counted over all channels. The limiter is passed as a
        // bare pointer, so it has to live until the hook is removed.
        mix->SetPostMix(
            [](void* self, Uint8* bytes, int length) {
                static_cast<PeakLimiter*>(self)->Process(
                    reinterpret_cast<int16_t*>(bytes),
                    static_cast<size_t>(std::max(length, 0)) / sizeof(int16_t));
            },
            device->limiter.get());
    }
    return device;
}

// The order matters: the hook goes first because it uses the limiter, then whatever reads chunks
// is stopped, then the chunks are freed, and only then is the audio closed.
MixerAudioDevice::~MixerAudioDevice() {
    mix.SetPostMix(nullptr, nullptr);
    mix.HaltChannel(-1);
    stream.reset();  // no audio thread reads a chunk after this
    for (auto& [path, converted] : chunks)
        if (converted.chunk) mix.FreeChunk(converted.chunk);
    mix.CloseAudio();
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

std::shared_ptr<SoundClip> MixerAudioDevice::Load(std::string_view path) {
    std::shared_ptr<SoundClip> clip = clips.Load(path);
    // A compressed track stays compressed: the stream decodes it as it plays.
    if (!clip->IsSilent() && !clip->Compressed() && chunks.find(clip->Path()) == chunks.end()) {
        // The conversion reads the clip's samples, so it must come before they are dropped; from
        // then on the converted copy is the one played.
        ChunkFor(*clip);
        clip->DropSamples();
    }
    return clip;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const SoundClip& clip) {
    if (auto it = chunks.find(clip.Path()); it != chunks.end()) return it->second.chunk;
    // The entry is made before anything can fail, so a failed clip is remembered with a null chunk
    // and is neither converted nor logged again.
    Converted& made = chunks[clip.Path()];
    if (clip.Compressed()) {
        LogError("sound \"%s\": a compressed sound plays only as music", clip.Path().c_str());
        return nullptr;
    }
    std::string error;
    if (!ToOutputFormat(mix, clip.Data(), made.samples, &error)) {
        LogError("sound \"%s\": cannot be converted: %s", clip.Path().c_str(), error.c_str());
        return nullptr;
    }
    // The chunk only points at the samples: freeing it leaves them to us.
    made.chunk = mix.QuickLoadRaw(made.samples.data(), Uint32(made.samples.size()));
    return made.chunk;
}

AudioDevice::VoiceId MixerAudioDevice::PlaySound(PlayerId player, const SoundClip& clip,
                                                 float volume, bool loop, uint64_t) {
    if (clip.IsSilent()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The channel is chosen here rather than by SDL_mixer so its volume is set before it plays.
    int channel = -1;
    // A paused channel still counts as playing in SDL_mixer, so a sound held by SetPaused does not
    // lose its channel.
    for (int c = 0; c < kChannels; ++c)
        if (!mix.Playing(c)) {
            channel = c;
            break;
        }
    if (channel < 0) {
        LogDebug("sound \"%s\" dropped: every channel is busy", clip.Path().c_str());
        return 0;
    }
    mix.Volume(channel, MixerVolume(volume * kEffectsGain));
    if (mix.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        LogWarning("sound \"%s\" cannot play: %s", clip.Path().c_str(), SDL_GetError());
        return 0;
    }
    // A sound started while the device is paused waits with the others until SetPaused(false)
    // resumes them all.
    if (paused) mix.Pause(channel);
    // Overwrites the record of whatever ran out here before. Voice numbers are not reused: if
    // voice 7 ended on this channel and voice 12 now has it, StopSound(7) finds nothing and leaves
    // 12 alone.
    channels[size_t(channel)] = {player, nextVoice};
    return nextVoice++;
}

bool MixerAudioDevice::IsSoundPlaying(VoiceId voice) const {
    if (!voice) return false;
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].voice == voice) return mix.Playing(c) != 0;
    return false;
}

void MixerAudioDevice::StopSound(VoiceId voice) {
    if (!voice) return;
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].voice == voice) {
            mix.HaltChannel(c);
            channels[size_t(c)] = {};
        }
}

// Goes through every channel, since one player may have several sounds going at once.
void MixerAudioDevice::StopSounds(PlayerId player) {
    for (int c = 0; c < kChannels; ++c)
        if (channels[size_t(c)].player == player) {
            mix.HaltChannel(c);
            channels[size_t(c)] = {};
        }
}

void MixerAudioDevice::PlayMusic(PlayerId player, const SoundClip& clip, float volume, bool loop,
                                 double startSeconds, uint64_t) {
    StopMusic();
    // The owner is set before the clip is looked at, so a player with a silent or unplayable clip
    // still holds the stream.
    musicOwner = player;
    musicVolume = volume;
    if (clip.IsSilent()) return;
    musicPath = clip.Path();
    const int mixVolume = muted ? 0 : MixerVolume(volume * kMusicGain);
    if (clip.Compressed()) {
        std::string error;
        if (!stream->Start(clip.Compressed(), loop, clip.ClampPosition(startSeconds, loop),
                           mixVolume, &error))
            LogError("music \"%s\": %s; it plays as silence", clip.Path().c_str(), error.c_str());
    } else if (Mix_Chunk* chunk = ChunkFor(clip)) {
        stream->Start(*chunk, loop, clip.ClampPosition(startSeconds, loop), mixVolume);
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

// Two separate reasons can hold the music, and it runs only when both are gone: music paused by
// its player stays held after the app returns from the background.
void MixerAudioDevice::ApplyMusicHold() {
    stream->SetHeld(musicPaused || paused);
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    musicVolume = volume;
    ApplyMusicVolume();
}

void MixerAudioDevice::ApplyMusicVolume() {
    // `musicVolume` keeps the volume asked for even while muted, so unmuting brings it back.
    stream->SetVolume(muted ? 0 : MixerVolume(musicVolume * kMusicGain));
}

bool MixerAudioDevice::IsMusicPlaying() const {
    // The device-wide pause is not consulted here, only the music's own.
    return musicOwner && !musicPaused && stream->Active();
}

double MixerAudioDevice::MusicPosition() const {
    return musicOwner ? stream->Position() : 0.0;
}

void MixerAudioDevice::SetMusicPosition(double seconds) {
    if (musicOwner) stream->SetPosition(seconds);
}

void MixerAudioDevice::Update(float) {
    // Damage can turn up long after PlayMusic has returned, so it is asked for each frame;
    // `musicPath` was kept to name the track.
    if (stream->TakeDamaged())
        LogError("music \"%s\": damaged Ogg Vorbis stream; the rest of it plays as silence",
                 musicPath.c_str());
}

void MixerAudioDevice::SetMuted(bool on) {
    muted = on;
    // The master volume scales the effect channels and leaves their own volumes as set; the music
    // stream is silenced separately on the next line.
    mix.MasterVolume(on ? 0 : MIX_MAX_VOLUME);
    ApplyMusicVolume();
}

void MixerAudioDevice::SetPaused(bool on) {
    if (paused == on) return;
    paused = on;
    if (on)
        mix.Pause(-1);
    else
        mix.Resume(-1);
    // Resuming every channel at once is fine because effects have no pause of their own, but the
    // music may, so its hold is worked out afresh.
    ApplyMusicHold();
}

}  // namespace to
