// Shared by the audio tests: a throw-away asset folder with tiny generated clips, and a capture
// of the log lines written meanwhile.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
