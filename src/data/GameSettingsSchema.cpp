#include "data/GameSettingsSchema.h"

#include <limits>
#include <string>

#include "data/SettingsKeys.h"
#include "data/SkinCatalog.h"

namespace to {

StoreSchema GameSettingsSchema() {
    using K = SettingsKeys;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const KeyRule count{KeyRule::Kind::Integer, 0, kMax, false};
    // Lifetime statistics only ever grow, so a file with less than its last-good copy lost them.
    const KeyRule progress{KeyRule::Kind::Integer, 0, kMax, true};
    const KeyRule toggle{KeyRule::Kind::Integer, 0, 1, false};
    const int32_t skins = static_cast<int32_t>(MakeSkinData().size());

    StoreSchema schema;
    for (std::string_view key : {K::Credits, K::Trophies, K::ConsequentDays})
        schema.Add(std::string(key), count);
    for (std::string_view key : {K::HighScore, K::Jumps, K::LifetimeCredits, K::PerfectJumps,
                                 K::BestCombo, K::TimesPlayed, K::TimesWatchedAd, K::HighestStack})
        schema.Add(std::string(key), progress);
    schema.Add(std::string(K::Skin), {KeyRule::Kind::Integer, 0, skins - 1, false});
    // An owned skin stays owned: its key holds 1 and never goes away. Skin 0 needs no key.
    for (int32_t s = 1; s < skins; ++s) {
        schema.Add(std::to_string(s), {KeyRule::Kind::Integer, 1, 1, true});
    }
    schema.Add(std::string(K::PreviousDay), {KeyRule::Kind::Text});
    for (std::string_view key : {K::MusicEnabled, K::SoundEnabled, K::VibrationEnabled})
        schema.Add(std::string(key), toggle);
    // Once landed, always landed: the first-run prompt never comes back.
    schema.Add(std::string(K::LandedOnce), {KeyRule::Kind::Integer, 0, 1, true});
    return schema;
}

}  // namespace to
