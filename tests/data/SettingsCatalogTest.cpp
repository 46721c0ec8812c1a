// The settings catalogue against what players already have on disk: the stored keys are part of
// every settings file and must never change, and the menu's switches reach the disk as they are
// switched.
#include "data/SettingsCatalog.h"

#include <gtest/gtest.h>

#include <string_view>

#include "data/GameSettingsSchema.h"
#include "data/SettingsStore.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace to {
namespace {

TEST(SettingsCatalog, StoredKeysStayAsEarlierVersionsWroteThem) {
    // Written out by hand on purpose: a rename in the catalogue must fail here, not lose saves.
    constexpr std::string_view kOnDisk[] = {
        "credits",          "trophies",       "skin",        "highscore",    "jumps",
        "lifetimeCredits",  "perfectJumps",   "bestCombo",   "timesPlayed",  "timesWatchedAd",
        "highestStack",     "consequentDays", "previousDay", "MusicEnabled", "SoundEnabled",
        "VibrationEnabled", "landedOnce"};
    ASSERT_EQ(std::size(kOnDisk), kSettings.size());
    for (size_t i = 0; i < kSettings.size(); ++i) EXPECT_EQ(kSettings[i].key, kOnDisk[i]);
}

TEST(SettingsCatalog, AbsentRowsReadAsTheCatalogueSaysAndSwitchesFlushAtOnce) {
    MemoryKeyValueStore store;
    EXPECT_EQ(SettingsStore::Read(store, Setting::SoundEnabled), 1) << "sound is on by default";
    EXPECT_EQ(SettingsStore::Read(store, Setting::LandedOnce), 0);
    EXPECT_EQ(SettingsStore::Read(store, Setting::Credits), 0);

    SettingsStore::Write(store, Setting::LandedOnce, 1);
    EXPECT_EQ(store.FlushCount(), 0) << "progress waits for the round's save";
    SettingsStore::Write(store, Setting::VibrationEnabled, 0);
    EXPECT_EQ(store.FlushCount(), 1) << "a switch is on disk before the next crash";
    EXPECT_FALSE(SettingsStore::IsOn(store, Setting::VibrationEnabled));
    EXPECT_EQ(store.GetInt("VibrationEnabled", 1), 0);
}

TEST(SettingsCatalog, TheStoreSchemaHasTheCataloguesRules) {
    const StoreSchema schema = GameSettingsSchema();
    const KeyRule* skin = schema.Find("skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->max, 62) << "the last skin of the catalogue";
    const KeyRule* day = schema.Find("previousDay");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->kind, KeyRule::Kind::Text);
    const KeyRule* landed = schema.Find("landedOnce");
    ASSERT_NE(landed, nullptr);
    EXPECT_TRUE(landed->neverDecreases);
    EXPECT_EQ(landed->max, 1);
    const KeyRule* sound = schema.Find("SoundEnabled");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->neverDecreases);
    EXPECT_EQ(sound->max, 1);
    const KeyRule* played = schema.Find("timesPlayed");
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->neverDecreases);
    EXPECT_EQ(played->min, 0);
}

}  // namespace
}  // namespace to
