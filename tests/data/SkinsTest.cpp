// The skin service: ownership, unlocking, selection and look-ups by index.
#include "data/Skins.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "RegistryFixture.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

using SkinsTest = RegistryFixture;

TEST_F(SkinsTest, EmptyStoreOwnsOnlySkinZero) {
    Skins& skins = GameData::Skins();
    // Only the difference from this count matters, so flushes made during set-up do not disturb
    // the check.
    const int flushes = store.FlushCount();
    EXPECT_EQ(skins.Current(), 0);
    // Skin 0 is owned without any stored key, which guarantees that there is a skin to wear.
    EXPECT_TRUE(skins.Unlocked(0));
    for (int i = 1; i <= 62; ++i) EXPECT_FALSE(skins.Unlocked(i)) << i;
    // Selecting the skin already worn still goes through and flushes once.
    EXPECT_TRUE(skins.Select(0));
    EXPECT_EQ(store.GetInt(SettingsKeys::Skin), 0);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
}

TEST_F(SkinsTest, SelectOfAnUnownedSkinWritesNothing) {
    store.SetInt(SettingsKeys::Skin, 3);
    // Ownership is stored under the skin's index written as text, with 1 for owned.
    store.SetInt("3", 1);
    Skins& skins = GameData::Skins();
    const auto before = store.Contents();
    const int flushes = store.FlushCount();
    // Skin 4 is in the catalog but not owned, while 63 and -1 lie just outside it. All three are
    // refused before anything is written or flushed.
    EXPECT_FALSE(skins.Select(4));
    EXPECT_FALSE(skins.Select(63));
    EXPECT_FALSE(skins.Select(-1));
    EXPECT_EQ(store.Contents(), before);
    EXPECT_EQ(store.FlushCount(), flushes);
    EXPECT_EQ(skins.Current(), 3);
}

TEST_F(SkinsTest, OutsideTheCatalogIsTheErrorEntryAndNothingUnlocks) {
    Skins& skins = GameData::Skins();
    // Plenty of credits, so a refusal below cannot be put down to a short balance.
    store.SetInt(SettingsKeys::Credits, 1000);
    store.SetInt("63", 1);  // a stray key does not make a skin
    const auto before = store.Contents();
    for (int s : {63, -1, 1000}) {
        const Skin& entry = skins.Data(s);
        EXPECT_EQ(entry.Name(), "error") << s;
        EXPECT_EQ(entry.Texture(), "error") << s;
        EXPECT_EQ(entry.Price(), -1) << s;
        EXPECT_EQ(entry.Achievement(), "") << s;
        EXPECT_FALSE(entry.IsAvailable()) << s;
        EXPECT_FALSE(entry.IsAchievement()) << s;
        EXPECT_FALSE(skins.Unlocked(s)) << s;
        // Must do nothing at all: subtracting the error entry's price of -1 would turn 1000
        // credits into 1001, which the comparison after the loop would catch.
        skins.Unlock(s);
    }
    EXPECT_EQ(store.Contents(), before);
}

TEST_F(SkinsTest, DataReturnsTheCatalogEntry) {
    // Addresses are compared, so Data has to hand out the catalog's own object and not a copy. 0
    // and 62 are the first and last entries.
    EXPECT_EQ(&GameData::Skins().Data(0), GameData::SkinData()[0].get());
    EXPECT_EQ(&GameData::Skins().Data(62), GameData::SkinData()[62].get());
}

TEST_F(SkinsTest, ABalanceOf25BuysExactlySkinOne) {
    // Covers skin 1 or skin 2 but not both, and not skin 3 at 50. Buying skin 1 leaves 0, so skin
    // 2 stops being available.
    store.SetInt(SettingsKeys::Credits, 25);
    Skins& skins = GameData::Skins();
    const int flushes = store.FlushCount();
    EXPECT_TRUE(skins.Data(1).IsAvailable());
    EXPECT_TRUE(skins.Data(2).IsAvailable());
    EXPECT_FALSE(skins.Data(3).IsAvailable());

    // Takes the price and records ownership but does not flush. A caller that unlocks without
    // selecting afterwards has to see to the flush itself.
    skins.Unlock(1);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 0);
    EXPECT_EQ(store.GetInt("1"), 1);
    EXPECT_TRUE(skins.Unlocked(1));
    EXPECT_EQ(store.FlushCount(), flushes);  // the selection that follows flushes
    EXPECT_TRUE(skins.Select(1));
    EXPECT_EQ(skins.Current(), 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::Skin), 1);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_FALSE(skins.Data(2).IsAvailable());
}

TEST_F(SkinsTest, RefusedUnlocksChargeNothing) {
    // One credit short of skin 3's price.
    store.SetInt(SettingsKeys::Credits, 49);
    store.SetInt("5", 1);
    Skins& skins = GameData::Skins();
    const auto before = store.Contents();
    skins.Unlock(3);  // 50 credits
    skins.Unlock(5);  // owned already
    EXPECT_EQ(store.Contents(), before);
    EXPECT_FALSE(skins.Unlocked(3));
}

TEST_F(SkinsTest, AchievementSkinIsObtainedWithoutPaying) {
    // A balance above zero, so that a charge made by mistake would show.
    store.SetInt(SettingsKeys::Credits, 10);
    Skins& skins = GameData::Skins();
    EXPECT_FALSE(skins.Data(28).IsAvailable());
    GameData::Statistics().SetTimesWatchedAd(50);
    EXPECT_TRUE(skins.Data(28).IsAvailable());
    skins.Unlock(28);
    EXPECT_TRUE(skins.Unlocked(28));
    EXPECT_EQ(store.GetInt("28"), 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 10);
}

TEST_F(SkinsTest, UnlockDoesNotAskAvailability) {
    Skins& skins = GameData::Skins();
    EXPECT_FALSE(skins.Data(57).IsAvailable());
    // Unlock leaves the achievement unchecked, although it does refuse a price the balance cannot
    // cover. Callers must ask IsAvailable first if an unearned skin is to stay locked.
    skins.Unlock(57);
    EXPECT_TRUE(skins.Unlocked(57));
}

TEST_F(SkinsTest, AnOwnedSkinStaysOwnedWhenItsAchievementIsLost) {
    store.SetText(SettingsKeys::PreviousDay, "03/14/2026");
    // Two days in a row are enough for skin 57 but not for skin 58.
    store.SetInt(SettingsKeys::ConsequentDays, 2);
    EXPECT_TRUE(GameData::Skins().Data(57).IsAvailable());
    EXPECT_FALSE(GameData::Skins().Data(58).IsAvailable());
    GameData::Skins().Unlock(57);

    // Skipping a day breaks the run of days, and after the restart skin 57 is no longer available.
    // It stays owned and selectable because ownership comes from the store and is not worked out
    // again from the achievement.
    clock.now.day += 2;
    Restart();
    EXPECT_FALSE(GameData::Skins().Data(57).IsAvailable());
    EXPECT_TRUE(GameData::Skins().Unlocked(57));
    EXPECT_TRUE(GameData::Skins().Select(57));
}

TEST_F(SkinsTest, AStoredSelectionOutsideTheCatalogWearsSkinZero) {
    store.SetInt(SettingsKeys::Skin, 999);
    // Set up before the selection is read, or the warning would be missed.
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(GameData::Skins().Current(), 0);
    EXPECT_EQ(store.GetInt(SettingsKeys::Skin), 999);  // the settings file is left as it was
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Selected skin 999 is not in the catalog; wearing skin 0");
}

}  // namespace
}  // namespace to
