/*
 * Maps the progress interface onto rows of the settings store. Credits and trophies sit under
 * their catalogued keys, while an item is a row named after the item itself. A balance change is a
 * read, a capped sum and a write back; Save is the one method here that flushes.
 */
#include "data/PersistentDataPrefs.h"

#include <algorithm>
#include <limits>

#include "data/NotImplementedError.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

// Sums in 64 bits so that a balance near the 32-bit limits (a hand-edited settings file, or a
// large negative amount) neither wraps nor leaves the stored integer's range.
int32_t CappedSum(int32_t balance, int32_t amount, int32_t cap) {
    int64_t sum = int64_t{balance} + int64_t{amount};
    // With a cap of 99999, a balance of 99990 plus 25 is stored as 99999.
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), cap);
    return static_cast<int32_t>(sum);
}

}  // namespace

int32_t PersistentDataPrefs::Credits() const {
    return store.GetInt(SettingsKeys::Credits, 0);
}

void PersistentDataPrefs::AddCredits(int32_t c) {
    store.SetInt(SettingsKeys::Credits, CappedSum(Credits(), c, MaxCounter));
}

bool PersistentDataPrefs::PurchaseItem(std::string_view a, int32_t price) {
    int32_t balance = Credits();
    // All three checks precede the first write, so a refused purchase changes no row. A price of 0
    // passes even with an empty balance.
    if (price < 0 || balance < price || store.HasKey(a)) return false;
    // balance >= price >= 0, so the difference cannot overflow.
    store.SetInt(SettingsKeys::Credits, balance - price);
    store.SetInt(a, 1);
    return true;
}

int32_t PersistentDataPrefs::Trophies() const {
    return store.GetInt(SettingsKeys::Trophies, 0);
}

void PersistentDataPrefs::AddTrophies(int32_t t) {
    store.SetInt(SettingsKeys::Trophies, CappedSum(Trophies(), t, MaxCounter));
}

bool PersistentDataPrefs::ObtainTrophyItem(std::string_view a, int32_t price) {
    // The count is compared and left alone, so 5 trophies are enough for an item priced 3 and
    // another priced 5.
    if (Trophies() < price || store.HasKey(a)) return false;
    store.SetInt(a, 1);
    return true;
}

bool PersistentDataPrefs::ObtainItem(std::string_view a) {
    if (store.HasKey(a)) return false;
    store.SetInt(a, 1);
    return true;
}

bool PersistentDataPrefs::HasItem(std::string_view a) const {
    return store.HasKey(a);
}

// Values and items share one key space: writing a value under an item's name makes HasItem true
// for that item, even when the value is 0.
void PersistentDataPrefs::SetValue(std::string_view key, int32_t value) {
    store.SetInt(key, value);
}

int32_t PersistentDataPrefs::GetValue(std::string_view key) const {
    return store.GetInt(key, 0);
}

bool PersistentDataPrefs::AddAchievement(std::string_view) {
    throw NotImplementedError("PersistentDataPrefs::AddAchievement");
}

bool PersistentDataPrefs::HasAchievement(std::string_view) const {
    throw NotImplementedError("PersistentDataPrefs::HasAchievement");
}

void PersistentDataPrefs::Save() {
    store.Flush();
}

std::string PersistentDataPrefs::ToString() const {
    return "Prefs debug string not supported atm";
}

}  // namespace to
