/*
 * Turns resource paths into shared clips. Load looks the path up as written, resolves it to a
 * file, reads that as WAV or Ogg, charges its cost to a common budget and stores the outcome,
 * silent clips included, so a failure is not tried again. Nothing is evicted or charged anew, so a
 * later change of asset root or output format affects only paths not yet loaded.
 */
#include "platform/audio/SoundClipCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/audio/VorbisDecoder.h"
#include "platform/core/Log.h"

namespace to {
namespace {

// Compares whole segments between slashes: "a/../b" is refused, while "a..b" passes. It works on
// the text alone and does not touch the disk.
bool LeavesRoot(std::string_view path) {
    if (!path.empty() && path.front() == '/') return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool HasExtension(std::string_view path, std::string_view extension) {
    return path.size() >= extension.size() &&
           path.substr(path.size() - extension.size()) == extension;
}

std::shared_ptr<SoundClip> LoadWav(std::string_view path, const std::string& file,
                                   std::string* error) {
    WavData data;
    if (!WavData::Load(file, data, error)) return nullptr;
    return std::make_shared<SoundClip>(std::string(path), std::move(data));
}

// Music keeps its compressed bytes and is only checked here: a whole decoded track is megabytes
// and much of the start-up's work, for a device that may never play it.
std::shared_ptr<SoundClip> LoadOgg(std::string_view path, const std::string& file,
                                   std::string* error) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!VorbisDecoder::ReadFile(file, *bytes, error)) return nullptr;
    VorbisStream::Info info;
    std::string why;
    if (!VorbisStream::Probe(bytes->data(), bytes->size(), info, &why)) {
        if (error) *error = file + ": " + why;
        return nullptr;
    }
    // The samples stay empty, but the frame count must be set: a clip with zero frames counts as
    // silent and has no length.
    WavData format;
    format.sampleRate = info.sampleRate;
    format.channels = info.channels;
    format.bitsPerSample = 16;
    format.frames = info.frames;
    return std::make_shared<SoundClip>(std::string(path), std::move(format), std::move(bytes));
}

std::string Mebibytes(size_t bytes) {
    // The tenth is cut off, not rounded: 1572864 bytes leave a remainder of 524288, which gives
    // "1.5 MiB".
    return std::to_string(bytes >> 20) + "." + std::to_string((bytes % (1u << 20)) * 10 >> 20) +
           " MiB";
}

}  // namespace

std::string SoundClipCache::Resolve(std::string_view path) const {
    if (path.empty() || LeavesRoot(path)) return {};
    std::string file = assetRoot + "/";
    file += path;
    if (HasExtension(path, ".wav") || HasExtension(path, ".ogg")) return file;
    // Music ships compressed, effects as plain samples; a path names whichever there is.
    std::error_code ec;
    // With the error code overload a failed lookup counts as no .ogg instead of throwing.
    if (std::filesystem::is_regular_file(file + ".ogg", ec)) return file + ".ogg";
    return file + ".wav";
}

void SoundClipCache::SetOutputFormat(int rate, int channels, int bytesPerSample) {
    outputRate = std::max(rate, 0);
    outputChannels = std::max(channels, 0);
    outputSampleBytes = std::max(bytesPerSample, 0);
}

size_t SoundClipCache::Cost(const SoundClip& clip) const {
    // Must come first: a compressed clip also has a frame count, and the sum below would charge it
    // as if fully decoded.
    if (clip.Compressed()) return clip.Compressed()->size();
    const WavData& data = clip.Data();
    size_t played = 0;
    if (outputRate > 0 && data.sampleRate > 0) {
        // One second of 8-bit mono at 8000 Hz is 8000 bytes, but 44100 Hz stereo in 16 bits makes
        // it 44100 * 2 * 2 = 176400.
        const double frames = std::ceil(double(data.frames) * outputRate / data.sampleRate);
        played = size_t(frames) * size_t(outputChannels) * size_t(outputSampleBytes);
    }
    return std::max(played, data.SampleBytes());
}

bool SoundClipCache::Afford(const SoundClip& clip) {
    const size_t cost = Cost(clip);
    // `used` never passes `budget`, as it grows only after this check, so the subtraction cannot
    // wrap; adding `cost` to `used` first could.
    if (cost > budget - used) {
        LogError(
            "sound \"%s\": needs %s as played, more than the %s left of the %s for sounds; "
            "it plays as silence",
            clip.Path().c_str(), Mebibytes(cost).c_str(), Mebibytes(budget - used).c_str(),
            Mebibytes(budget).c_str());
        return false;
    }
    used += cost;
    return true;
}

std::shared_ptr<SoundClip> SoundClipCache::Load(std::string_view path) {
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::shared_ptr<SoundClip> clip;
    const std::string file = Resolve(path);
    std::string error;
    if (file.empty()) {
        LogError("sound \"%.*s\": not a resource path inside the asset folder", int(path.size()),
                 path.data());
    } else {
        clip =
            HasExtension(file, ".ogg") ? LoadOgg(path, file, &error) : LoadWav(path, file, &error);
        if (!clip)
            LogError("sound \"%.*s\": %s; it plays as silence", int(path.size()), path.data(),
                     error.c_str());
        else if (!Afford(*clip))
            clip.reset();
    }
    // A refused path, a failed read and a clip over budget all end here, with a silent clip that
    // costs nothing.
    if (!clip) clip = std::make_shared<SoundClip>(std::string(path));
    clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace to
