// What the rows of a settings file may hold, as the program that owns the file declares it: the
// kind of value of each key it knows, its range, and whether it only ever grows.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace to {

struct KeyRule {
    enum class Kind { Integer, Text };
    Kind kind = Kind::Integer;
    int32_t min = std::numeric_limits<int32_t>::min();  // integers only
    int32_t max = std::numeric_limits<int32_t>::max();
    // Progress that only grows (a lifetime count, an owned item; absent counts as 0): a file
    // holding less than its last-good copy went backwards.
    bool neverDecreases = false;
    // What a row that fits no way is mended to; nullopt removes it, so that it reads as the
    // owner's value for an absent key.
    std::optional<int32_t> fallback;
};

class StoreSchema {
  public:
    void Add(std::string key, KeyRule rule) { rules.insert_or_assign(std::move(key), rule); }
    // nullptr for a key the schema does not know; such rows are kept as they are.
    const KeyRule* Find(std::string_view key) const {
        auto it = rules.find(key);
        return it == rules.end() ? nullptr : &it->second;
    }
    const std::map<std::string, KeyRule, std::less<>>& Rules() const { return rules; }

  private:
    std::map<std::string, KeyRule, std::less<>> rules;
};

}  // namespace to
