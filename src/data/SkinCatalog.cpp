/*
 * Turns the constant skin table into owned entries in row order, so that a position in the list is
 * the skin's index.
 */
#include "data/SkinCatalog.h"

#include <string>

namespace to {

std::vector<std::unique_ptr<Skin>> MakeSkinData(const IPersistentData& data,
                                                const Achievements& achievements) {
    std::vector<std::unique_ptr<Skin>> list;
    list.reserve(kSkins.size());
    for (const SkinDef& row : kSkins) {
        std::string name(row.name);
        std::string texture(row.texture);
        // The achievement name alone picks the kind: row 0, with price 0 and no achievement,
        // becomes a credit skin.
        if (row.achievement.empty()) {
            list.push_back(std::make_unique<Skin::Buy>(name, texture, row.price, data, row.season));
        } else {
            list.push_back(std::make_unique<Skin::Ach>(name, texture, std::string(row.achievement),
                                                       achievements, row.season));
        }
    }
    return list;
}

}  // namespace to
