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
    for (size_t i = 0; i < kSettings.size(); ++i) EXPECT_EQ(kSettings[i].name, kOnDisk[i]);
}

TEST(SettingsCatalog, AbsentRowsReadAsTheCatalogueSaysAndSwitchesFlushAtOnce) {
    MemoryKeyValueStore store;
    SettingsStore settings(store);
    EXPECT_EQ(settings.Read(Setting::SoundEnabled), 1) << "sound is on by default";
    EXPECT_EQ(settings.Read(Setting::LandedOnce), 0);
    EXPECT_EQ(settings.Read(Setting::Credits), 0);

    settings.Write(Setting::LandedOnce, 1);
    EXPECT_EQ(store.FlushCount(), 0) << "progress waits for the round's save";
    settings.Switch(Setting::VibrationEnabled, false);
    EXPECT_EQ(store.FlushCount(), 1) << "a switch is on disk before the next crash";
    EXPECT_FALSE(settings.IsOn(Setting::VibrationEnabled));
    EXPECT_EQ(store.GetInt("VibrationEnabled", 1), 0);
}

TEST(SettingsCatalog, ANamedValueKeepsItsRowAndEveryWriteMovesTheRevision) {
    MemoryKeyValueStore store;
    SettingsStore settings(store);
    // By its key, a catalogued switch still reads as on when absent and still flushes at once.
    EXPECT_EQ(settings.ReadValue("MusicEnabled"), 1);
    EXPECT_EQ(settings.ReadValue("not catalogued"), 0);
    const uint64_t before = settings.Revision();
    settings.WriteValue("MusicEnabled", 0);
    EXPECT_EQ(store.FlushCount(), 1);
    settings.WriteValue("not catalogued", 4);
    settings.AddItem("7");
    settings.WriteText(Setting::PreviousDay, "03/15/2026");
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(settings.Revision(), before + 4);
    EXPECT_TRUE(settings.HasItem("7"));
    EXPECT_EQ(settings.ReadText(Setting::PreviousDay), "03/15/2026");
}

TEST(SettingsCatalog, ASwitchIsOnUnlessItHoldsZero) {
    MemoryKeyValueStore store;
    SettingsStore settings(store);
    for (int32_t stored : {1, 2, -1}) {
        store.SetInt("SoundEnabled", stored);
        EXPECT_TRUE(settings.IsOn(Setting::SoundEnabled)) << stored;
    }
    store.SetInt("SoundEnabled", 0);
    EXPECT_FALSE(settings.IsOn(Setting::SoundEnabled));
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
