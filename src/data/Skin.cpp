/*
 * Builds both kinds of skin on a base that starts with price -1 and no achievement; each kind then
 * sets its own field. Availability is asked of GameData on every call, so it follows the current
 * balance or progress.
 */
#include "data/Skin.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "data/GameData.h"

namespace to {
namespace {

bool IsOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
    // Whole names are compared, so "4" does not match "42".
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Skin::Skin(std::string nameIn, std::string tex)
    : name(std::move(nameIn)), texture(std::move(tex)), price(-1), achievement() {}

bool Skin::IsEaster() const {
    return IsOneOf(name, {"42", "43", "44", "48", "49", "50"});
}
bool Skin::IsSummer() const {
    return IsOneOf(name, {"54", "55", "56", "57", "58", "59"});
}
bool Skin::IsHalloween() const {
    return IsOneOf(name, {"60", "61", "62"});
}

Skin::Buy::Buy(std::string nameIn, std::string tex, int32_t priceIn)
    : Skin(std::move(nameIn), std::move(tex)) {
    this->price = priceIn;
}

bool Skin::Buy::IsAvailable() const {
    // Tests the balance alone; whether the skin is already owned plays no part.
    return GameData::Persistent().Credits() >= price;
}

Skin::Ach::Ach(std::string nameIn, std::string tex, std::string ach)
    : Skin(std::move(nameIn), std::move(tex)) {
    achievement = std::move(ach);
}

bool Skin::Ach::IsAvailable() const {
    return GameData::Achievements().Data(achievement).Progress() >= 1.0f;
}

}  // namespace to
