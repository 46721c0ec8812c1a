// Shared by the audio tests: a throw-away asset folder with tiny generated clips, and a capture
// of the log lines written meanwhile.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PcmUpsample.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavData.h"
#include "platform/core/Log.h"

namespace to::test {

// 8-bit mono at 8 kHz keeps a clip of a few seconds at a few kilobytes.
inline std::vector<uint8_t> ToneWav(double seconds, double hertz = 440.0, int rate = 8000) {
    std::vector<uint8_t> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint8_t(128 + 60 * std::sin(2 * M_PI * hertz * double(i) / rate));
    return WavData::Encode(rate, 1, 8, samples.data(), samples.size());
}

// The generated menu music's Ogg file from the build's assets; null when there are none.
inline std::shared_ptr<const std::vector<uint8_t>> MenuMusicOgg() {
    const char* root = std::getenv("TALLORDER_ASSETS");
    if (!root || !*root) return nullptr;
    std::ifstream in(std::string(root) + "/Sounds/music_menu.ogg", std::ios::binary);
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    return bytes->empty() ? nullptr : bytes;
}

// A whole Ogg track in an output's format, the way plain-sample music is converted: what
// streamed music has to match. Empty when it does not decode.
inline std::vector<int16_t> WholeConverted(const std::vector<uint8_t>& ogg, int rate,
                                           int channels) {
    WavData whole;
    std::vector<uint8_t> bytes;
    if (!VorbisDecoder::Decode(ogg.data(), ogg.size(), whole, nullptr) ||
        !PcmUpsample::To(whole, rate, channels, bytes))
        return {};
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The file's pages up to about half of it, then its last page: the headers and the last
// page's position still say the whole length, the audio in between is gone.
inline std::vector<uint8_t> OggLyingAboutItsLength(const std::vector<uint8_t>& ogg) {
    std::vector<size_t> pages;
    for (size_t at = 0; at + 27 <= ogg.size();) {
        pages.push_back(at);
        size_t bytes = 27 + ogg[at + 26];
        for (size_t i = 0; i < ogg[at + 26]; ++i) bytes += ogg[at + 27 + i];
        at += bytes;
    }
    size_t cut = 0;
    while (pages[cut] < ogg.size() / 2) ++cut;
    std::vector<uint8_t> out(ogg.begin(), ogg.begin() + std::ptrdiff_t(pages[cut]));
    out.insert(out.end(), ogg.begin() + std::ptrdiff_t(pages.back()), ogg.end());
    return out;
}

// The loudest sample a 16-bit output was handed since the probe was made: hung on the mixer's
// post-mix hook to hear whether something reached the output.
struct LoudestOut {
    std::atomic<int> peak{0};
    static void Listen(void* self, uint8_t* stream, int length) {
        auto* probe = static_cast<LoudestOut*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        for (int i = 0; i < length / 2; ++i)
            if (std::abs(int(s[i])) > probe->peak) probe->peak = std::abs(int(s[i]));
    }
};

class TempAssets {
  public:
    TempAssets() {
        static int count = 0;
        root = std::filesystem::temp_directory_path() /
               ("tallorder-audio-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(root / "Sounds");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Writes <root>/<relative> with these bytes.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream out(root / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string Root() const { return root.string(); }

  private:
    std::filesystem::path root;
};

class LogCapture {
  public:
    LogCapture() {
        Log::SetSink(
            [](LogLevel level, std::string_view line, void* self) {
                if (level >= LogLevel::Warning)
                    static_cast<LogCapture*>(self)->lines.emplace_back(line);
            },
            this);
    }
    ~LogCapture() { Log::SetSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;  // warnings and errors
};

}  // namespace to::test
