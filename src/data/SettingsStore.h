// The one door to the player's settings: every catalogued key is read and written here with its
// catalogue row, so that the value an absent row reads as, what "on" means and whether a write
// is made durable at once are decided in one place. Item keys (the owned skins) are not
// catalogued and pass through as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/SettingsCatalog.h"

namespace to {

class KeyValueStore;

class SettingsStore {
  public:
    // The store must outlive this door.
    explicit SettingsStore(KeyValueStore& store);

    int32_t Read(Setting s) const;
    // A switch is on unless it holds 0, so a file written by hand with 2 plays music and says so.
    bool IsOn(Setting s) const { return Read(s) != 0; }
    void Write(Setting s, int32_t value);
    void Switch(Setting s, bool on) { Write(s, on ? 1 : 0); }
    bool Has(Setting s) const;
    std::optional<std::string> ReadText(Setting s) const;
    void WriteText(Setting s, std::string_view value);

    // A named value by its stored key: a catalogued key keeps its row's rules, any other reads
    // as 0 when absent.
    int32_t ReadValue(std::string_view key) const;
    void WriteValue(std::string_view key, int32_t value);

    // Owned items: a key holding 1, owned whatever it holds.
    bool HasItem(std::string_view item) const;
    void AddItem(std::string_view item);

    bool Flush();

    // Raised by every write through this door. What shows a setting keeps the revision it last
    // read at and reads again only when it moved, so that nothing reads the store every frame.
    uint64_t Revision() const { return revision; }

    // The catalogued setting stored under key, or nullptr.
    static const SettingDef* Find(std::string_view key);

  private:
    KeyValueStore& store;
    uint64_t revision = 0;
};

}  // namespace to
