// An in-memory settings store for tests and for runs that must leave nothing behind.
#pragma once

#include <map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace to {

class MemoryKeyValueStore final : public KeyValueStore {
  public:
    using Value = std::variant<int32_t, std::string>;

    bool HasKey(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key) const override;
    using KeyValueStore::GetInt;
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    bool Flush() override;

    // Every key and value, sorted by key; tests compare whole contents with it.
    const std::map<std::string, Value, std::less<>>& Contents() const { return values; }
    int FlushCount() const { return flushes; }

  private:
    std::map<std::string, Value, std::less<>> values;
    int flushes = 0;
};

}  // namespace to
