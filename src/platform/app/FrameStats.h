// Frame-time statistics kept without allocation per frame: exact mean and max, and a
// histogram of 10-microsecond bins for the percentiles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace to {

class FrameStats {
  public:
    void Add(double milliseconds);
    int64_t Count() const { return count; }
    double Mean() const { return count ? sum / static_cast<double>(count) : 0.0; }
    double Max() const { return max; }
    // The time below which this fraction of frames fell, to the bin's resolution.
    double Percentile(double fraction) const;

  private:
    static constexpr double kBinMs = 0.01;
    static constexpr size_t kBins = 20000;  // up to 200 ms; slower frames land in the last bin
    std::array<uint32_t, kBins> bins{};
    int64_t count = 0;
    double sum = 0.0;
    double max = 0.0;
};

}  // namespace to
