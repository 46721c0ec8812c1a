#include "platform/audio/MixerMusicStream.h"

#include <algorithm>
#include <cmath>

namespace to {

MixerMusicStream::MixerMusicStream() {
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(std::max(channels, 1));
    Mix_HookMusic(&MixerMusicStream::Mix, this);
}

MixerMusicStream::~MixerMusicStream() {
    // SDL_mixer takes its own lock here, so no Mix is running once this returns.
    Mix_HookMusic(nullptr, nullptr);
}

void MixerMusicStream::Mix(void* self, Uint8* out, int length) {
    // SDL_mixer has filled `out` with silence; the effects are mixed over it after this.
    MixerMusicStream& s = *static_cast<MixerMusicStream*>(self);
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.samples || s.bytes == 0 || s.held || s.ended || length <= 0) return;
    size_t want = size_t(length);
    while (want > 0) {
        const size_t n = std::min(want, s.bytes - s.at);
        if (s.volume > 0) SDL_MixAudioFormat(out, s.samples + s.at, s.format, Uint32(n), s.volume);
        out += n;
        want -= n;
        s.at += n;
        if (s.at >= s.bytes) {
            // The wrap falls between two samples, so a track made to loop loops without a seam.
            if (!s.loop) {
                s.ended = true;
                return;
            }
            s.at = 0;
        }
    }
}

size_t MixerMusicStream::OffsetOf(double seconds) const {
    if (!std::isfinite(seconds) || seconds < 0.0 || frameBytes == 0) return 0;
    const double frames = std::floor(seconds * frequency);
    const size_t total = bytes / frameBytes;
    if (frames >= double(total)) {
        // Past the end: a loop wraps round, a single play is over.
        return loop && total ? (size_t(std::fmod(frames, double(total))) * frameBytes) : bytes;
    }
    return size_t(frames) * frameBytes;
}

void MixerMusicStream::Start(const Mix_Chunk& chunk, bool loops, double seconds, int vol) {
    std::lock_guard<std::mutex> guard(lock);
    samples = chunk.abuf;
    bytes = frameBytes ? chunk.alen / frameBytes * frameBytes : 0;
    loop = loops;
    volume = vol;
    at = OffsetOf(seconds);
    ended = at >= bytes;
}

void MixerMusicStream::Stop() {
    std::lock_guard<std::mutex> guard(lock);
    samples = nullptr;
    bytes = 0;
    at = 0;
    ended = false;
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
    if (!samples || frameBytes == 0 || frequency <= 0) return 0.0;
    return double(at / frameBytes) / frequency;
}

void MixerMusicStream::SetPosition(double seconds) {
    std::lock_guard<std::mutex> guard(lock);
    if (!samples) return;
    at = OffsetOf(seconds);
    ended = at >= bytes;
}

bool MixerMusicStream::Active() const {
    std::lock_guard<std::mutex> guard(lock);
    return samples && !ended;
}

}  // namespace to
