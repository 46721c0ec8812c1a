/*
 * Builds the skin entries and answers availability afresh on each call from the live balance or
 * achievement progress, so no entry needs updating when either changes.
 */
#include "data/Skin.h"

#include "data/Achievements.h"
#include "data/IPersistentData.h"

namespace to {

Skin::Skin(std::string nameIn, std::string tex, Season seasonIn)
    : name(std::move(nameIn)),
      texture(std::move(tex)),
      price(-1),
      achievement(),
      season(seasonIn) {}

Skin::Buy::Buy(std::string nameIn, std::string tex, int32_t priceIn, const IPersistentData& dataIn,
               Season seasonIn)
    : Skin(std::move(nameIn), std::move(tex), seasonIn), data(dataIn) {
    this->price = priceIn;
}

bool Skin::Buy::IsAvailable() const {
    // Equality is enough: 25 credits make a skin priced 25 available. Ownership plays no part in
    // the answer.
    return data.Credits() >= price;
}

Skin::Ach::Ach(std::string nameIn, std::string tex, std::string ach,
               const Achievements& achievementsIn, Season seasonIn)
    : Skin(std::move(nameIn), std::move(tex), seasonIn), achievements(achievementsIn) {
    achievement = std::move(ach);
}

bool Skin::Ach::IsAvailable() const {
    // Progress is a fraction of the goal, complete from 1.0 upwards.
    return achievements.Data(achievement).Progress() >= 1.0f;
}

}  // namespace to
