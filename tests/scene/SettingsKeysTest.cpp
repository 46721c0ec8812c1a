// Every key a session of the game leaves in the settings store is one of the key table's, or an
// owned skin's index.
#include "data/SettingsKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/GameSettingsSchema.h"
#include "support/TestWorld.h"

namespace to {
namespace {

// The session turns three switches off or on, then plays until three rounds are logged, and only
// then reads the store, so keys written during play are checked too.
TEST(SettingsKeys, ASessionWritesOnlyKeysOfTheTable) {
    TestWorld world(8);
    std::string error;
    ASSERT_TRUE(world.Load(&error)) << error;
    world.Step();
    for (const char* toggle : {"ToggleMusic", "ToggleSound", "ToggleVibration"})
        ASSERT_TRUE(world.Click(toggle)) << toggle;
    world.ads.AnswerEveryShowWith(VideoAdService::ShowResult::Finished);
    // The limit of 60 * 600 is 36000 frames, ten minutes of game time at 60 frames a second.
    ASSERT_TRUE(world.AutoPlayUntil(
        0.6f, 4, [&] { return world.log.Count() >= 3; }, 60 * 600));

    const auto& table = SettingsKeys::All;
    for (const auto& [key, value] : world.store.Contents()) {
        // The empty check matters because all_of holds for an empty range, so an empty key would
        // otherwise pass as a skin's index.
        const bool item = !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
            return ch >= '0' && ch <= '9';
        });
        EXPECT_TRUE(item || std::find(table.begin(), table.end(), key) != table.end())
            << "\"" << key << "\" is missing from the key table";
    }
    // Each fallback is the opposite of the expected value, so a key that was never written fails
    // here.
    EXPECT_EQ(world.store.GetInt(SettingsKeys::LandedOnce, 0), 1);
    EXPECT_EQ(world.store.GetInt(SettingsKeys::VibrationEnabled, 1), 0);
}

TEST(SettingsKeys, TheStoreChecksEveryKeyOfTheTable) {
    const StoreSchema schema = GameSettingsSchema();
    for (std::string_view key : SettingsKeys::All)
        EXPECT_NE(schema.Find(key), nullptr) << "\"" << key << "\" has no rule in the schema";
}

}  // namespace
}  // namespace to
