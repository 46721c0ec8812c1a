// An in-memory persistent store for debugging: a full inventory, a large balance, and a debug log
// line for most operations. Nothing of it survives the run.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/IPersistentData.h"

namespace to {

class PersistentDataDebug final : public IPersistentData {
  public:
    PersistentDataDebug();
    ~PersistentDataDebug() override;
    PersistentDataDebug(const PersistentDataDebug&) = delete;
    PersistentDataDebug& operator=(const PersistentDataDebug&) = delete;

    int32_t Credits() const override { return credits; }
    // No cap at all; the sum only stops at the 32-bit limits instead of wrapping.
    void AddCredits(int32_t c) override;
    // A negative price is refused: a purchase never pays the buyer.
    bool PurchaseItem(std::string_view a, int32_t price) override;
    int32_t Trophies() const override { return trophies; }
    void AddTrophies(int32_t t) override;
    bool ObtainTrophyItem(std::string_view a, int32_t price) override;
    bool ObtainItem(std::string_view a) override;
    bool HasItem(std::string_view a) const override;
    using IPersistentData::GetValue;
    using IPersistentData::SetValue;
    void SetValue(std::string_view key, int32_t value) override;
    int32_t GetValue(std::string_view key) const override;
    bool AddAchievement(std::string_view a) override;
    bool HasAchievement(std::string_view a) const override;
    void Save() override;
    std::string ToString() const override;

  private:
    int32_t credits;
    int32_t trophies;
    std::vector<std::string> debugItems;  // in the order obtained
    std::vector<std::string> debugAchievements;
    std::map<std::string, int32_t, std::less<>> debugValues;
};

}  // namespace to
