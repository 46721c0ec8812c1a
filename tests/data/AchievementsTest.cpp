// The 24 achievements: names, statistics, targets, descriptions, their skins, and look-ups.
#include "data/Achievements.h"

#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

// One row serves both the comparison with the game's own table and, as a test parameter, the
// progress test. A new achievement needs its row here at the same position as in the game's table.
struct AchievementRow {
    const char* name;
    const char* key;  // the stored statistic it measures
    // The stored value at which progress is exactly 1.0; larger values go above it.
    int32_t target;
    const char* description;
    // Index passed to GameData::Skins().Data(); that skin must name this achievement in return.
    int32_t skin;
};

// The full table, in order.
const AchievementRow Table[] = {
    {"ads50", "timesWatchedAd", 50, "Watch ads 50 times", 28},
    {"ads100", "timesWatchedAd", 100, "Watch ads 100 times", 29},
    {"stack50", "highestStack", 50, "Reach height of 50 boxes", 36},
    {"stack100", "highestStack", 100, "Reach height of 100 boxes", 37},
    {"stack150", "highestStack", 150, "Reach height of 150 boxes", 38},
    {"games10", "timesPlayed", 10, "Play 10 times", 24},
    {"games100", "timesPlayed", 100, "Play 100 times", 25},
    {"games1000", "timesPlayed", 1000, "Play 1000 times", 51},
    {"points100", "highscore", 100, "Achieve 100 point high score", 30},
    {"points200", "highscore", 200, "Achieve 200 point high score", 31},
    {"points300", "highscore", 300, "Achieve 300 point high score", 32},
    {"points500", "highscore", 500, "Achieve 500 point high score", 52},
    {"jumps5000", "jumps", 5000, "Jump 5000 times", 26},
    {"perfectjumps5000", "perfectJumps", 5000, "Do perfect jump 5000 times", 27},
    {"combo20", "bestCombo", 20, "Do perfect jump 20 times in a row", 33},
    {"combo30", "bestCombo", 30, "Do perfect jump 30 times in a row", 34},
    {"combo40", "bestCombo", 40, "Do perfect jump 40 times in a row", 35},
    {"combo50", "bestCombo", 50, "Do perfect jump 50 times in a row", 53},
    {"collect500", "lifetimeCredits", 500, "Collect 500 lifetime coins", 45},
    {"collect5000", "lifetimeCredits", 5000, "Collect 5000 lifetime coins", 46},
    {"collect20000", "lifetimeCredits", 20000, "Collect 20000 lifetime coins", 47},
    {"consequent3", "consequentDays", 3, "Play for 3 consecutive days", 57},
    {"consequent5", "consequentDays", 5, "Play for 5 consecutive days", 58},
    {"consequent10", "consequentDays", 10, "Play for 10 consecutive days", 59},
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter is shown by
// its name instead of as the raw bytes of the struct.
void PrintTo(const AchievementRow& row, std::ostream* os) {
    *os << row.name;
}

// A fresh start counts one day, so the day achievements start above 0.
float FreshProgress(const AchievementRow& row) {
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. One counted day gives consequent3 a progress of 1/3 and consequent10
    // one of 0.1.
    return std::string_view(row.key) == "consequentDays" ? 1.0f / static_cast<float>(row.target)
                                                         : 0.0f;
}

using AchievementsTest = RegistryFixture;

TEST_F(AchievementsTest, TableMatchesInOrderWithItsSkins) {
    const auto& data = GameData::AchievementData();
    // Fatal on a mismatch, because the loop indexes Table with positions taken from the game's
    // table.
    ASSERT_EQ(data.size(), std::size(Table));
    for (size_t i = 0; i < data.size(); ++i) {
        const AchievementRow& row = Table[i];
        EXPECT_EQ(data[i].Name(), row.name);
        EXPECT_EQ(data[i].Desc(), row.description) << row.name;
        EXPECT_FLOAT_EQ(data[i].Progress(), FreshProgress(row)) << row.name;
        const Skin& skin = GameData::Skins().Data(row.skin);
        EXPECT_TRUE(skin.IsAchievement()) << row.name;
        EXPECT_EQ(skin.Achievement(), row.name);
    }
}

class AchievementProgressTest : public RegistryFixture,
                                public ::testing::WithParamInterface<AchievementRow> {
  protected:
    // A fresh run over a store holding only this statistic, on the day of a first start (today's
    // date and one day counted, so that the day count keeps the stored count as it is).
    void StartWith(const char* key, int32_t value) {
        GameData::ResetForTests();
        store = MemoryKeyValueStore();
        store.SetText(SettingsKeys::PreviousDay, Today);
        store.SetInt(SettingsKeys::ConsequentDays, 1);
        // Written last so that a row measuring consequentDays replaces the 1 set above: for
        // consequent3 just below its target, the store ends up holding 2.
        store.SetInt(key, value);
        GameData::Configure(store, clock);
        GameData::Start();
    }
};

// Three starts per row, just below, at and at twice the target. For stack50 the stored values 49,
// 50 and 100 must give 0.98, 1.0 and 2.0.
TEST_P(AchievementProgressTest, ReachedExactlyAtTheTargetAndNotClamped) {
    const AchievementRow& row = GetParam();
    const Achievement& a = GameData::Achievements().Data(row.name);
    ASSERT_EQ(a.Name(), row.name);

    StartWith(row.key, row.target - 1);
    // Looked up again after each StartWith, so nothing relies on a reference obtained before the
    // reset.
    const Achievement& below = GameData::Achievements().Data(row.name);
    EXPECT_FLOAT_EQ(below.Progress(),
                    static_cast<float>(row.target - 1) / static_cast<float>(row.target));
    EXPECT_LT(below.Progress(), 1.0f);

    StartWith(row.key, row.target);
    // Exact equality is fine here: the targets are whole numbers a float holds exactly, and such a
    // number divided by itself is exactly 1.
    EXPECT_EQ(GameData::Achievements().Data(row.name).Progress(), 1.0f);
    EXPECT_TRUE(GameData::Skins().Data(row.skin).IsAvailable());

    StartWith(row.key, 2 * row.target);
    EXPECT_EQ(GameData::Achievements().Data(row.name).Progress(), 2.0f);
    // Only the achievements over the same statistic moved.
    for (const AchievementRow& other : Table) {
        float progress = GameData::Achievements().Data(other.name).Progress();
        // The row itself is among these. With 100 stored for stack50, stack100 must show 1.0 and
        // stack150 about 0.667, hence the tolerant comparison.
        if (std::string_view(other.key) == row.key) {
            EXPECT_FLOAT_EQ(
                progress, 2.0f * static_cast<float>(row.target) / static_cast<float>(other.target))
                << other.name;
        } else {
            EXPECT_FLOAT_EQ(progress, FreshProgress(other)) << other.name;
        }
    }
}

// The row name becomes the suffix of the test name, so names in Table must be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, AchievementProgressTest, ::testing::ValuesIn(Table),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AchievementsTest, UnknownNamesShareOneErrorEntry) {
    // Equal addresses show that a look-up returns the table's own entry, not a copy; stack50 is
    // third in the table.
    EXPECT_EQ(&GameData::Achievements().Data("stack50"), &GameData::AchievementData()[2]);
    // A different case, an empty name and a mere prefix of real names must all miss, and each must
    // yield the same object.
    const Achievement& upper = GameData::Achievements().Data("STACK50");
    const Achievement& empty = GameData::Achievements().Data("");
    const Achievement& prefix = GameData::Achievements().Data("stack5");
    EXPECT_EQ(upper.Name(), "error");
    EXPECT_EQ(upper.Progress(), 0.0f);
    EXPECT_EQ(upper.Desc(), "");
    EXPECT_EQ(&empty, &upper);
    EXPECT_EQ(&prefix, &upper);
}

TEST_F(AchievementsTest, ARoundCountsOnlyOnceItHasEnded) {
    // Exactly the target of stack50, so the missing progress before EndRound can only come from
    // the round still being open.
    GameData::Statistics().Round().SetStack(50);
    EXPECT_EQ(GameData::Achievements().Data("stack50").Progress(), 0.0f);
    GameData::Statistics().EndRound();
    EXPECT_EQ(GameData::Achievements().Data("stack50").Progress(), 1.0f);
}

TEST_F(AchievementsTest, AMissedDayTakesTheDayAchievementBack) {
    store.SetText(SettingsKeys::PreviousDay, "03/14/2026");
    store.SetInt(SettingsKeys::ConsequentDays, 2);
    GameData::Start();
    // Needs a day count of 3, so this start has to add a day to the stored 2.
    EXPECT_TRUE(GameData::Achievements().Data("consequent3").Reached());

    // Two days on leaves one day without a start, which breaks the run: the count begins again at
    // 1, giving 1/3.
    clock.now.day += 2;
    Restart();
    EXPECT_FLOAT_EQ(GameData::Achievements().Data("consequent3").Progress(), 1.0f / 3.0f);
    EXPECT_FALSE(GameData::Achievements().Data("consequent3").Reached());
}

}  // namespace
}  // namespace to
