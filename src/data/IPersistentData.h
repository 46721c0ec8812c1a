// The player's progress as every user sees it: credits, trophies, owned items and named values.
// Where it lives (the settings store, or memory while debugging) stays behind this interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/SettingsCatalog.h"

namespace to {

class IPersistentData {
  public:
    virtual ~IPersistentData() = default;

    // The credit balance.
    virtual int32_t Credits() const = 0;
    virtual void AddCredits(int32_t c) = 0;
    // True when the item was bought; too few credits or an item already owned change nothing.
    virtual bool PurchaseItem(std::string_view a, int32_t price) = 0;
    virtual int32_t Trophies() const = 0;
    virtual void AddTrophies(int32_t t) = 0;
    // Needs price trophies but spends none.
    virtual bool ObtainTrophyItem(std::string_view a, int32_t price) = 0;
    // True when the item was not owned before and is now.
    virtual bool ObtainItem(std::string_view a) = 0;
    virtual bool HasItem(std::string_view a) const = 0;
    virtual void SetValue(std::string_view key, int32_t value) = 0;
    // 0 for a key never written.
    virtual int32_t GetValue(std::string_view key) const = 0;
    // A catalogued value by its row, so that callers never spell a stored key.
    void SetValue(Setting s, int32_t value) { SetValue(NameOf(s), value); }
    int32_t GetValue(Setting s) const { return GetValue(NameOf(s)); }
    // True when newly added.
    virtual bool AddAchievement(std::string_view a) = 0;
    virtual bool HasAchievement(std::string_view a) const = 0;
    // Makes everything written so far durable.
    virtual void Save() = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace to
