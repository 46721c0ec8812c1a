// The player-data registry: what its construction writes, what it holds, and building it once.
#include "data/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "LogCapture.h"
#include "RegistryFixture.h"
#include "data/PersistentDataDebug.h"
#include "data/PersistentDataPrefs.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

using Value = MemoryKeyValueStore::Value;
using GameDataTest = RegistryFixture;

// The fixture has only reset and configured the registry, so Skins() is the first access and does
// the build; configuring alone must leave IsBuilt() false. The whole contents are compared, so a
// default written under some other key would fail here.
TEST_F(GameDataTest, FirstAccessOnAnEmptyStoreWritesOnlyTheDayKeys) {
    EXPECT_FALSE(GameData::IsBuilt());
    GameData::Skins();
    EXPECT_TRUE(GameData::IsBuilt());
    const std::remove_cvref_t<decltype(store.Contents())> expected = {
        {"consequentDays", Value(int32_t{1})}, {"previousDay", Value(std::string(Today))}};
    EXPECT_EQ(store.Contents(), expected);
    // The day counted is durable at once.
    EXPECT_EQ(store.FlushCount(), 1);
}

TEST_F(GameDataTest, HoldsThePrefsStoreOverTheConfiguredStoreAndBothCatalogs) {
    GameData::Start();
    EXPECT_NE(dynamic_cast<PersistentDataPrefs*>(&GameData::Persistent()), nullptr);
    GameData::Settings().Write(Setting::LandedOnce, 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::LandedOnce), 1) << "the settings door opens on it";
    EXPECT_EQ(GameData::SkinData().size(), 63u);
    EXPECT_EQ(GameData::AchievementData().size(), 24u);
    // Credits take the other route, through the persistent store, and must end in the same
    // configured store as the settings write above.
    GameData::Persistent().AddCredits(7);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 7);
}

TEST_F(GameDataTest, IsBuiltOnceAndKeepsItsObjects) {
    // The address shows that a later access returns the same object. A rebuild with the clock
    // moved on would count a second day and store 03/16/2026, which the last two checks would
    // catch.
    GameStatistics* statistics = &GameData::Statistics();
    clock.now.day += 1;  // a later access must not count the day again
    EXPECT_EQ(&GameData::Statistics(), statistics);
    EXPECT_EQ(GameData::Statistics().ConsequentDays(), 1);
    EXPECT_EQ(store.GetText(SettingsKeys::PreviousDay), Today);
}

// The fifth call without a rewarded video is the one that answers true. Had the pacing survived
// the restart, the first call after it would already be the fifth.
TEST_F(GameDataTest, ARestartCountsTheNextDayAndRestartsThePacing) {
    GameSessionData& session = GameData::SessionData();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(session.ShowForcedAd(false));
    clock.now.day += 1;
    Restart();
    EXPECT_EQ(GameData::Statistics().ConsequentDays(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(GameData::SessionData().ShowForcedAd(false));
    EXPECT_TRUE(GameData::SessionData().ShowForcedAd(false));
}

TEST_F(GameDataTest, ConfigureAfterTheBuildIsIgnoredWithAWarning) {
    GameData::Start();
    MemoryKeyValueStore other;
    LogCapture log(LogLevel::Warning);
    GameData::Configure(other, clock);
    EXPECT_EQ(log.lines.size(), 1u);
    // The credits show which store is still in use: the first one receives them and the second
    // stays empty.
    GameData::Persistent().AddCredits(3);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 3);
    EXPECT_TRUE(other.Contents().empty());
}

TEST_F(GameDataTest, DebugStoreKeepsProgressInMemory) {
    // The fixture has already configured the default kind, so that is dropped before the debug
    // kind is set up over the same store.
    GameData::ResetForTests();
    LogCapture log;
    GameData::Configure(store, clock, GameData::PersistentKind::Debug);
    EXPECT_EQ(GameData::Persistent().Credits(), 99999);
    EXPECT_NE(dynamic_cast<PersistentDataDebug*>(&GameData::Persistent()), nullptr);
    EXPECT_TRUE(GameData::Skins().Unlocked(62));
    EXPECT_TRUE(GameData::Skins().Select(62));
    // Only the day count, which always goes to the settings store, reaches it.
    EXPECT_EQ(store.Contents().size(), 2u);
    EXPECT_THAT(log.Texts(), ::testing::Contains("Set value: skin -> 62"));
}

TEST(GameDataFallbackTest, WithoutConfigurationItWarnsAndKeepsDataInMemory) {
    // This test has no fixture, so it clears what an earlier test may have left in the shared
    // registry, a configuration included.
    GameData::ResetForTests();
    {
        LogCapture log(LogLevel::Warning);
        GameData::Persistent().AddCredits(5);
        // An assertion rather than an expectation, because the next line indexes the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    }
    EXPECT_EQ(GameData::Persistent().Credits(), 5);
    EXPECT_EQ(GameData::Statistics().ConsequentDays(), 1);
    EXPECT_EQ(GameData::Settings().Read(Setting::Credits), 5);
    // Without a fixture there is no TearDown to do this for the next test.
    GameData::ResetForTests();
}

}  // namespace
}  // namespace to
