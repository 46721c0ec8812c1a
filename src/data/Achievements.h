// The achievement service: looks achievements up by name in the registry's table.
#pragma once

#include <optional>
#include <string_view>

#include "data/Achievement.h"
#include "data/IPersistentData.h"

namespace to {

class Achievements {
  public:
    // Achievements are computed, never stored: the store is kept but not read.
    explicit Achievements(IPersistentData& dataIn) : data(dataIn) {}

    // The first achievement named exactly s; otherwise an entry named "error" with progress 0
    // and an empty description. Never fails.
    const Achievement& Data(std::string_view s) const;

  private:
    [[maybe_unused]] IPersistentData& data;
    // Made at the first miss and shared by every later one.
    mutable std::optional<Achievement> fallback;
};

}  // namespace to
