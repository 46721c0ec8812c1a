// The achievement service: looks achievements up by name in the registry's table.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/Achievement.h"
#include "data/IPersistentData.h"

namespace to {

class Achievements {
  public:
    // Achievements are computed, never stored: the store is kept but not read. The table must
    // outlive the service; it may still be empty here and filled before the first look-up.
    Achievements(IPersistentData& dataIn, const std::vector<Achievement>& tableIn)
        : data(dataIn), table(tableIn) {}

    // The first achievement named exactly s; otherwise an entry named "error" with progress 0
    // and an empty description. Never fails.
    const Achievement& Data(std::string_view s) const;

  private:
    [[maybe_unused]] IPersistentData& data;
    const std::vector<Achievement>& table;
    // Made at the first miss and shared by every later one.
    mutable std::optional<Achievement> fallback;
};

}  // namespace to
