// The persistent store kept in the key-value settings store; every call reads or writes it at once.
#pragma once

#include "data/IPersistentData.h"
#include "data/SettingsStore.h"

namespace to {

class PersistentDataPrefs final : public IPersistentData {
  public:
    // The settings must outlive this object; nothing of them is cached here.
    explicit PersistentDataPrefs(SettingsStore& settingsIn) : settings(settingsIn) {}
    using IPersistentData::GetValue;
    using IPersistentData::SetValue;

    int32_t Credits() const override;
    // The balance never rises above MaxCounter; a balance already above it falls to it.
    void AddCredits(int32_t c) override;
    // A negative price is refused: a purchase never pays the buyer.
    bool PurchaseItem(std::string_view a, int32_t price) override;
    int32_t Trophies() const override;
    void AddTrophies(int32_t t) override;
    bool ObtainTrophyItem(std::string_view a, int32_t price) override;
    bool ObtainItem(std::string_view a) override;
    // Owned when the key exists, whatever it holds.
    bool HasItem(std::string_view a) const override;
    // A catalogued key keeps its row's rules (its absent value, its flush).
    void SetValue(std::string_view key, int32_t value) override;
    int32_t GetValue(std::string_view key) const override;
    // Achievements are computed, never stored: both throw NotImplementedError.
    bool AddAchievement(std::string_view a) override;
    bool HasAchievement(std::string_view a) const override;
    void Save() override;
    std::string ToString() const override;

    // The cap of the credit balance and of the trophy count.
    static constexpr int32_t MaxCounter = 99999;

  private:
    SettingsStore& settings;
};

}  // namespace to
