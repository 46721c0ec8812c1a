/*
 * Counts frame times in fixed bins, so a percentile is a walk over the counts.
 */
#include "platform/app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace to {

void FrameStats::Add(double ms) {
    // Written as a negation so that NaN also becomes 0; the cast below is undefined for it.
    if (!(ms >= 0.0)) ms = 0.0;
    size_t bin = std::min(kBins - 1, static_cast<size_t>(ms / kBinMs));
    ++bins[bin];
    ++count;
    sum += ms;
    max = std::max(max, ms);
}

double FrameStats::Percentile(double fraction) const {
    if (count == 0) return 0.0;
    auto rank = static_cast<int64_t>(std::ceil(fraction * static_cast<double>(count)));
    rank = std::clamp<int64_t>(rank, 1, count);
    int64_t seen = 0;
    for (size_t i = 0; i < kBins; ++i) {
        seen += bins[i];
        // The bin's upper edge, capped at max: a lone 5.004 ms frame falls in bin 500, edge 5.01,
        // and gives 5.004.
        if (seen >= rank) return std::min(max, (static_cast<double>(i) + 1.0) * kBinMs);
    }
    return max;
}

}  // namespace to
