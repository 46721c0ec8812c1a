/*
 * Keeps credits, trophies, items and named values by turning each call into reads and writes on
 * the settings store, with no copy held in between. Credits and trophies grow through one capped
 * sum, while items are keys whose presence alone means ownership. The methods that grant an item
 * test for its key first and return false without writing when it exists. Writes made here become
 * durable through Save unless the setting's own row asks for a flush.
 */
#include "data/PersistentDataPrefs.h"

#include <algorithm>
#include <limits>

#include "data/NotImplementedError.h"

namespace to {
namespace {

// Sums in 64 bits so that a balance near the 32-bit limits (a hand-edited settings file, or a
// large negative amount) neither wraps nor leaves the stored integer's range.
int32_t CappedSum(int32_t balance, int32_t amount, int32_t cap) {
    int64_t sum = int64_t{balance} + int64_t{amount};
    // With a cap of 99999, 99990 plus 20 gives 100010 and is stored as 99999. The lower bound only
    // keeps the cast in range, so a negative sum passes through as it is.
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), cap);
    return static_cast<int32_t>(sum);
}

}  // namespace

int32_t PersistentDataPrefs::Credits() const {
    return settings.Read(Setting::Credits);
}

void PersistentDataPrefs::AddCredits(int32_t c) {
    settings.Write(Setting::Credits, CappedSum(Credits(), c, MaxCounter));
}

bool PersistentDataPrefs::PurchaseItem(std::string_view a, int32_t price) {
    int32_t balance = Credits();
    // Every refusal is decided before the first write, so false means that neither the balance nor
    // the item changed. A balance of 25 meets a price of 25 and leaves 0.
    if (price < 0 || balance < price || settings.HasItem(a)) return false;
    // balance >= price >= 0, so the difference cannot overflow.
    settings.Write(Setting::Credits, balance - price);
    settings.AddItem(a);
    return true;
}

int32_t PersistentDataPrefs::Trophies() const {
    return settings.Read(Setting::Trophies);
}

void PersistentDataPrefs::AddTrophies(int32_t t) {
    settings.Write(Setting::Trophies, CappedSum(Trophies(), t, MaxCounter));
}

bool PersistentDataPrefs::ObtainTrophyItem(std::string_view a, int32_t price) {
    if (Trophies() < price || settings.HasItem(a)) return false;
    settings.AddItem(a);
    return true;
}

bool PersistentDataPrefs::ObtainItem(std::string_view a) {
    if (settings.HasItem(a)) return false;
    settings.AddItem(a);
    return true;
}

bool PersistentDataPrefs::HasItem(std::string_view a) const {
    return settings.HasItem(a);
}

void PersistentDataPrefs::SetValue(std::string_view key, int32_t value) {
    // The value is passed on as given: MaxCounter is applied only by AddCredits and AddTrophies.
    settings.WriteValue(key, value);
}

int32_t PersistentDataPrefs::GetValue(std::string_view key) const {
    return settings.ReadValue(key);
}

bool PersistentDataPrefs::AddAchievement(std::string_view) {
    throw NotImplementedError("PersistentDataPrefs::AddAchievement");
}

bool PersistentDataPrefs::HasAchievement(std::string_view) const {
    throw NotImplementedError("PersistentDataPrefs::HasAchievement");
}

void PersistentDataPrefs::Save() {
    settings.Flush();
}

std::string PersistentDataPrefs::ToString() const {
    return "Prefs debug string not supported atm";
}

}  // namespace to
