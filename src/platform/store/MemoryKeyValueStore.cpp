/*
 * Keeps settings in a sorted map of integer-or-text values, where a write replaces whatever kind
 * the key held before. Flush saves nothing and just counts its calls.
 */
#include "platform/store/MemoryKeyValueStore.h"

namespace to {

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

std::optional<int32_t> MemoryKeyValueStore::GetInt(std::string_view key) const {
    auto it = values.find(key);
    // The kind is tested first because std::get throws on the other one; a text under this key
    // reads as absent.
    if (it == values.end() || !std::holds_alternative<int32_t>(it->second)) return std::nullopt;
    return std::get<int32_t>(it->second);
}

std::optional<std::string> MemoryKeyValueStore::GetText(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value) {
    values.insert_or_assign(std::string(key), Value(value));
}

void MemoryKeyValueStore::SetText(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryKeyValueStore::Remove(std::string_view key) {
    auto it = values.find(key);
    // Removing an absent key does nothing.
    if (it != values.end()) values.erase(it);
}

bool MemoryKeyValueStore::Flush() {
    ++flushes;
    return true;
}

}  // namespace to
