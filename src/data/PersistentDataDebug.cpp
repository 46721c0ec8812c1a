/*
 * Keeps balances, items, values and achievements in plain members and containers, where Save does
 * no more than write a log line. Credits and trophies change through one saturating sum. Buying,
 * trophy unlocks and free grants all search the same item list before adding to it, so an item
 * gained by one route is refused by the others.
 */
#include "data/PersistentDataDebug.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"

namespace to {
namespace {

// Adding in 64 bits keeps the sum exact, because two int32_t values cannot overflow it; only then
// is it clamped. 2147483647 + 1 becomes 2147483648 and comes back as 2147483647.
int32_t SaturatedSum(int32_t a, int32_t b) {
    int64_t sum = int64_t{a} + int64_t{b};
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(sum);
}

bool Contains(const std::vector<std::string>& list, std::string_view a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

// The precision of "%.*s" must be an int, and a string_view need not end in a null, so the log
// calls pass this length along with the data.
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

PersistentDataDebug::PersistentDataDebug() : credits(99999), trophies(1) {
    LogDebug("Persistent Data debug create");
    // Items "1" to "100" count as owned from the start, so purchasing "25" returns false; "0" is
    // not among them.
    for (int i = 1; i <= 100; ++i) debugItems.push_back(std::to_string(i));
}

PersistentDataDebug::~PersistentDataDebug() {
    LogDebug("Persistent Data debug destroyed");
}

void PersistentDataDebug::AddCredits(int32_t c) {
    credits = SaturatedSum(credits, c);
}

bool PersistentDataDebug::PurchaseItem(std::string_view a, int32_t price) {
    if (price < 0 || credits < price || Contains(debugItems, a)) return false;
    LogDebug("Purchase %.*s (%d)", Length(a), a.data(), price);
    credits -= price;
    debugItems.emplace_back(a);
    return true;
}

void PersistentDataDebug::AddTrophies(int32_t t) {
    trophies = SaturatedSum(trophies, t);
}

bool PersistentDataDebug::ObtainTrophyItem(std::string_view a, int32_t price) {
    if (trophies < price || Contains(debugItems, a)) return false;
    LogDebug("Obtain premium %.*s (%d)", Length(a), a.data(), price);
    debugItems.emplace_back(a);
    return true;
}

bool PersistentDataDebug::ObtainItem(std::string_view a) {
    if (Contains(debugItems, a)) return false;
    debugItems.emplace_back(a);
    return true;
}

bool PersistentDataDebug::HasItem(std::string_view a) const {
    return Contains(debugItems, a);
}

void PersistentDataDebug::SetValue(std::string_view key, int32_t value) {
    LogDebug("Set value: %.*s -> %d", Length(key), key.data(), value);
    debugValues.insert_or_assign(std::string(key), value);
}

int32_t PersistentDataDebug::GetValue(std::string_view key) const {
    // find leaves a missing key out of the map, and the transparent std::less<> lets it compare a
    // string_view without building a std::string.
    auto it = debugValues.find(key);
    if (it == debugValues.end()) {
        LogDebug("Get value: %.*s <- NOT FOUND (0)", Length(key), key.data());
        return 0;
    }
    LogDebug("Get value: %.*s <- %d", Length(key), key.data(), it->second);
    return it->second;
}

bool PersistentDataDebug::AddAchievement(std::string_view a) {
    LogDebug("Set achievement: %.*s", Length(a), a.data());
    if (Contains(debugAchievements, a)) return false;
    debugAchievements.emplace_back(a);
    return true;
}

bool PersistentDataDebug::HasAchievement(std::string_view a) const {
    return Contains(debugAchievements, a);
}

void PersistentDataDebug::Save() {
    LogDebug("Persistent debug data saved");
}

std::string PersistentDataDebug::ToString() const {
    std::string text = "Items: ( ";
    for (const std::string& item : debugItems) {
        text += item;
        text += ' ';
    }
    text += ')';
    return text;
}

}  // namespace to
