/*
 * Mixes one music track into each buffer the audio thread passes to Mix, reading from a frame
 * position kept here. The track is either plain samples or a decoder, never both, because each
 * Start goes through Clear first. The other methods read or change this state under `lock`, and
 * Mix acts on it at its next call. While a loaded track has not ended, `at` is below `frames`, and
 * Mix depends on that.
 */
#include "platform/audio/MixerMusicStream.h"

#include <algorithm>
#include <cmath>

namespace to {

MixerMusicStream::MixerMusicStream(const MixerLibrary& library) : mix(library) {
    mix.QuerySpec(&frequency, &format, &channels);
    channels = std::max(channels, 1);
    frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
    block.resize(kBlockFrames * size_t(channels));
    // Installed last: Mix can run on the audio thread at once, and it needs the frame size and the
    // block ready.
    mix.HookMusic(&MixerMusicStream::Mix, this);
}

MixerMusicStream::~MixerMusicStream() {
    // SDL_mixer takes its own lock here, so no Mix is running once this returns.
    mix.HookMusic(nullptr, nullptr);
}

void MixerMusicStream::Mix(void* self, Uint8* out, int length) {
    // SDL_mixer has filled `out` with silence; the effects are mixed over it after this.
    MixerMusicStream& s = *static_cast<MixerMusicStream*>(self);
    // SDL's audio lock is already held when this one is taken, so the hook must not be changed by
    // code holding `lock`, or the two threads could deadlock.
    std::lock_guard<std::mutex> guard(s.lock);
    if ((!s.samples && !s.decoder) || s.frames == 0 || s.held || s.ended || length <= 0 ||
        s.frameBytes == 0)
        return;
    size_t want = size_t(length) / s.frameBytes;
    while (want > 0) {
        // Never zero, since `at` is below `frames`. A looping track 24 frames from its end fills a
        // 1024-frame buffer with those 24, then 1000 from the start.
        size_t n = std::min(want, s.frames - s.at);
        if (s.decoder) n = std::min(n, kBlockFrames);
        // Muted music is not decoded at all; its position moves on just the same.
        if (s.volume > 0) {
            const Uint8* from = nullptr;
            if (s.decoder) {
                s.decoder->Render(s.at, s.block.data(), n);
                from = reinterpret_cast<const Uint8*>(s.block.data());
            } else {
                from = s.samples + s.at * s.frameBytes;
            }
            SDL_MixAudioFormat(out, from, s.format, Uint32(n * s.frameBytes), s.volume);
        }
        out += n * s.frameBytes;
        want -= n;
        s.at += n;
        if (s.at >= s.frames) {
            // The wrap falls between two samples, so a track made to loop loops without a seam.
            if (!s.loop) {
                s.ended = true;
                break;
            }
            s.at = 0;
        }
    }
    // `damageNoted` keeps later buffers from raising the flag again once TakeDamaged has cleared
    // it.
    if (s.decoder && s.decoder->Damaged() && !s.damageNoted) {
        s.damageNoted = true;
        s.damaged = true;
    }
}

// Turns seconds into a frame within the track. At 44100 Hz, 3 s is frame 132300; in a track of
// 100000 frames a loop lands on 32300, while a single play gets 100000, which callers treat as
// ended.
size_t MixerMusicStream::OffsetOf(double seconds) const {
    if (!std::isfinite(seconds) || seconds < 0.0) return 0;
    const double frame = std::floor(seconds * frequency);
    if (frame >= double(frames)) {
        // Past the end: a loop wraps round, a single play is over.
        return loop && frames ? size_t(std::fmod(frame, double(frames))) : frames;
    }
    return size_t(frame);
}

std::unique_ptr<MusicDecoder> MixerMusicStream::Clear() {
    samples = nullptr;
    frames = 0;
    at = 0;
    ended = false;
    damageNoted = false;
    damaged = false;
    return std::move(decoder);
}

void MixerMusicStream::Start(const Mix_Chunk& chunk, bool loops, double seconds, int vol) {
    // Declared before the guard so that it is destroyed after it: the old decoder is freed with
    // the lock released, and the audio thread does not wait for that.
    std::unique_ptr<MusicDecoder> old;
    std::lock_guard<std::mutex> guard(lock);
    old = Clear();
    samples = chunk.abuf;
    frames = frameBytes ? chunk.alen / frameBytes : 0;
    loop = loops;
    volume = vol;
    at = OffsetOf(seconds);
    ended = at >= frames;
}

bool MixerMusicStream::Start(std::shared_ptr<const std::vector<uint8_t>> ogg, bool loops,
                             double seconds, int vol, std::string* error) {
    // Opened here on the caller's thread, outside the lock: the audio thread only decodes.
    std::unique_ptr<MusicDecoder> made;
    if (format == AUDIO_S16SYS) {
        made = MusicDecoder::Open(std::move(ogg), frequency, channels, error);
    } else if (error) {
        *error = "the audio output does not take 16-bit samples";
    }
    const bool opened = made != nullptr;
    std::unique_ptr<MusicDecoder> old;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Runs even when opening failed, so the previous track stops either way.
        old = Clear();
        if (made) {
            decoder = std::move(made);
            frames = decoder->Frames();
            loop = loops;
            volume = vol;
            at = OffsetOf(seconds);
            ended = at >= frames;
        }
    }
    return opened;
}

void MixerMusicStream::Stop() {
    std::unique_ptr<MusicDecoder> old;
    std::lock_guard<std::mutex> guard(lock);
    old = Clear();
}

void MixerMusicStream::SetHeld(bool on) {
    std::lock_guard<std::mutex> guard(lock);
    held = on;
}

void MixerMusicStream::SetVolume(int vol) {
    std::lock_guard<std::mutex> guard(lock);
    volume = vol;
}

double MixerMusicStream::Position() const {
    std::lock_guard<std::mutex> guard(lock);
    if ((!samples && !decoder) || frequency <= 0) return 0.0;
    return double(at) / frequency;
}

// Seeking back in a track that has run out makes it play again, since `ended` is worked out
// afresh.
void MixerMusicStream::SetPosition(double seconds) {
    std::lock_guard<std::mutex> guard(lock);
    if (!samples && !decoder) return;
    at = OffsetOf(seconds);
    ended = at >= frames;
}

bool MixerMusicStream::Active() const {
    std::lock_guard<std::mutex> guard(lock);
    return (samples || decoder) && !ended;
}

}  // namespace to
