// The key-value settings store: integers and texts under text keys, one key space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace to {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // Absent keys, and keys holding the other kind of value, read as nullopt.
    virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
    virtual std::optional<std::string> GetText(std::string_view key) const = 0;
    int32_t GetInt(std::string_view key, int32_t fallback) const {
        return GetInt(key).value_or(fallback);
    }
    // Writes are readable at once and become durable with the next Flush.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
    // Makes everything written so far durable in one atomic step, which a store on disk finishes
    // in the background, after the call; false when saving is failing.
    virtual bool Flush() = 0;
};

}  // namespace to
