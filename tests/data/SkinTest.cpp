// A catalog entry's seasonal groups, availability and the base class as the "error" entry.
#include "data/Skin.h"

#include <gtest/gtest.h>

#include <string>

#include "RegistryFixture.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

using SkinAvailabilityTest = RegistryFixture;

TEST_F(SkinAvailabilityTest, SeasonalGroupsAreDisjointAndExact) {
    // The spaces around each number make a search match a whole index; without them "4" would be
    // found inside "42".
    const std::string easter = " 42 43 44 48 49 50 ";
    const std::string summer = " 54 55 56 57 58 59 ";
    const std::string halloween = " 60 61 62 ";
    const auto& skins = GameData::SkinData();
    // Runs one past each end of the 63 entries (0 to 62), so -1 and 63 also check that the error
    // entry belongs to no group.
    for (int i = -1; i <= 63; ++i) {
        const Skin& skin = GameData::Skins().Data(i);
        const std::string padded = " " + std::to_string(i) + " ";
        EXPECT_EQ(skin.IsEaster(), easter.find(padded) != std::string::npos) << i;
        EXPECT_EQ(skin.IsSummer(), summer.find(padded) != std::string::npos) << i;
        EXPECT_EQ(skin.IsHalloween(), halloween.find(padded) != std::string::npos) << i;
    }
    EXPECT_EQ(skins.size(), 63u);
    // The group is the catalogue row's: an entry made outside it belongs to none.
    EXPECT_FALSE(Skin("42", "t").IsEaster());
}

TEST(SkinTest, BaseEntryIsNeitherAvailableNorAnAchievement) {
    Skin skin("error", "error");
    // A price of -1 is a marker, not a cost: every balance from zero up would cover it, so the
    // entry must answer unavailable by itself.
    EXPECT_EQ(skin.Price(), -1);
    EXPECT_EQ(skin.Achievement(), "");
    EXPECT_FALSE(skin.IsAvailable());
    EXPECT_FALSE(skin.IsAchievement());
}

TEST_F(SkinAvailabilityTest, CreditSkinWhenTheBalanceCoversThePrice) {
    const Skin::Buy skin("9", "c_pug", 150, GameData::Persistent());
    // One credit short, then the exact price: equality is enough. The same object changes its
    // answer, so the balance is looked up on each call.
    store.SetInt(SettingsKeys::Credits, 149);
    EXPECT_FALSE(skin.IsAvailable());
    store.SetInt(SettingsKeys::Credits, 150);
    EXPECT_TRUE(skin.IsAvailable());
    EXPECT_FALSE(skin.IsAchievement());
}

TEST_F(SkinAvailabilityTest, AchievementSkinWhileItsAchievementIsReached) {
    const Skin::Ach skin("28", "c_speaker", "ads50", GameData::Achievements());
    GameData::Statistics().SetTimesWatchedAd(49);
    EXPECT_FALSE(skin.IsAvailable());
    GameData::Statistics().SetTimesWatchedAd(50);
    EXPECT_TRUE(skin.IsAvailable());
    EXPECT_TRUE(skin.IsAchievement());
    // An unknown achievement name counts as not reached; it raises no error.
    EXPECT_FALSE(
        Skin::Ach("99", "t", "no such achievement", GameData::Achievements()).IsAvailable());
}

}  // namespace
}  // namespace to
