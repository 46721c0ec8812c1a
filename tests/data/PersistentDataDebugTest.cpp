// The in-memory debugging store: its starting inventory, its missing cap and its log lines.
#include "data/PersistentDataDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "LogCapture.h"
#include "data/SettingsKeys.h"

namespace to {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The log is declared before the data, so it is already collecting when the store is created and
// still there when it is destroyed. The creation line is therefore in it at the start, and tests
// that compare log lines call Clear() first.
class PersistentDataDebugTest : public ::testing::Test {
  protected:
    LogCapture log;
    PersistentDataDebug data;
};

// The store lives on the heap so that it can be destroyed before the assertion, while the capture
// is still collecting.
TEST(PersistentDataDebugLifetime, LogsCreationAndDestructionOnTheDebugLevel) {
    LogCapture log;
    auto data = std::make_unique<PersistentDataDebug>();
    data.reset();
    EXPECT_THAT(log.lines,
                ElementsAre(LogCapture::Line{LogLevel::Debug, "Persistent Data debug create"},
                            LogCapture::Line{LogLevel::Debug, "Persistent Data debug destroyed"}));
}

// Creation, a read and a save each log at the Debug level, so with the level at Info none of them
// may arrive.
TEST(PersistentDataDebugLifetime, WritesNothingWhenTheDebugLevelIsOff) {
    LogCapture log(LogLevel::Info);
    PersistentDataDebug data;
    data.GetValue("x");
    data.Save();
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PersistentDataDebugTest, StartsWithOneHundredItemsAndALargeBalance) {
    EXPECT_EQ(data.Credits(), 99999);
    EXPECT_EQ(data.Trophies(), 1);
    for (int i = 1; i <= 100; ++i) EXPECT_TRUE(data.HasItem(std::to_string(i))) << i;
    EXPECT_FALSE(data.HasItem("0"));
    EXPECT_FALSE(data.HasItem("101"));

    // The items are listed in the order they were added, so 10 follows 9 and not 1. Each is
    // followed by a space, the last one too, which gives "100 )" at the end.
    std::string expected = "Items: ( ";
    for (int i = 1; i <= 100; ++i) expected += std::to_string(i) + " ";
    expected += ")";
    EXPECT_EQ(data.ToString(), expected);
}

// The first credit goes past 99999, where the prefs store would stop. Adding Max to 100000 then
// stays at Max. For trophies, 1 plus the smallest int32_t still fits, so that result is exact.
TEST_F(PersistentDataDebugTest, AddCreditsHasNoCapButDoesNotWrap) {
    data.AddCredits(1);
    EXPECT_EQ(data.Credits(), 100000);
    data.AddCredits(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(data.Credits(), std::numeric_limits<int32_t>::max());
    data.AddTrophies(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(data.Trophies(), std::numeric_limits<int32_t>::min() + 1);
}

TEST_F(PersistentDataDebugTest, PurchaseLogsAndAppendsToTheItemList) {
    log.Clear();
    EXPECT_TRUE(data.PurchaseItem("101", 250));
    EXPECT_EQ(data.Credits(), 99749);
    EXPECT_TRUE(data.HasItem("101"));
    // The tail is ten characters long, and it shows that the new item was appended after the
    // starting hundred.
    EXPECT_EQ(data.ToString().substr(data.ToString().size() - 10), " 100 101 )");
    EXPECT_THAT(log.Texts(), ElementsAre("Purchase 101 (250)"));
}

TEST_F(PersistentDataDebugTest, RefusedPurchasesLogNothingAndChangeNothing) {
    // With the log emptied, one comparison at the end shows that a purchase is logged only once it
    // has gone through.
    log.Clear();
    const std::string items = data.ToString();
    EXPECT_FALSE(data.PurchaseItem("5", 0));         // owned from the start
    EXPECT_FALSE(data.PurchaseItem("200", 100000));  // one above the balance
    EXPECT_FALSE(data.PurchaseItem("201", -1));      // would pay the buyer
    EXPECT_EQ(data.Credits(), 99999);
    EXPECT_EQ(data.ToString(), items);
    EXPECT_THAT(log.lines, IsEmpty());
}

// The single starting trophy is too few for a price of 2 but enough for 1. The third call fails
// because the item is owned, not for lack of trophies, since the second call spent none.
TEST_F(PersistentDataDebugTest, ObtainTrophyItemLogsAndKeepsTheTrophies) {
    log.Clear();
    EXPECT_FALSE(data.ObtainTrophyItem("200", 2));
    EXPECT_TRUE(data.ObtainTrophyItem("200", 1));
    EXPECT_FALSE(data.ObtainTrophyItem("200", 1));
    EXPECT_EQ(data.Trophies(), 1);
    EXPECT_THAT(log.Texts(), ElementsAre("Obtain premium 200 (1)"));
}

// "0" lies just below the starting items 1 to 100, so the first call can still succeed.
TEST_F(PersistentDataDebugTest, ObtainItemIsSilent) {
    log.Clear();
    EXPECT_TRUE(data.ObtainItem("0"));
    EXPECT_FALSE(data.ObtainItem("0"));
    EXPECT_TRUE(data.HasItem("0"));
    EXPECT_THAT(log.lines, IsEmpty());
}

// An absent value reads as 0, and only the NOT FOUND mark in the log tells it apart from a stored
// 0.
TEST_F(PersistentDataDebugTest, ValuesLogEveryReadAndWrite) {
    log.Clear();
    EXPECT_EQ(data.GetValue(SettingsKeys::Skin), 0);
    data.SetValue(SettingsKeys::Skin, 3);
    EXPECT_EQ(data.GetValue(SettingsKeys::Skin), 3);
    data.SetValue(SettingsKeys::Skin, -7);
    EXPECT_EQ(data.GetValue(SettingsKeys::Skin), -7);
    EXPECT_THAT(log.Texts(), ElementsAre("Get value: skin <- NOT FOUND (0)", "Set value: skin -> 3",
                                         "Get value: skin <- 3", "Set value: skin -> -7",
                                         "Get value: skin <- -7"));
    for (const auto& line : log.lines) EXPECT_EQ(line.level, LogLevel::Debug) << line.text;
}

// The line is logged even when the achievement is already there, so only the return value reveals
// the duplicate. Names are case-sensitive: "Stack50" is a different one.
TEST_F(PersistentDataDebugTest, AddAchievementLogsEveryTimeButAddsOnce) {
    log.Clear();
    EXPECT_FALSE(data.HasAchievement("stack50"));
    EXPECT_TRUE(data.AddAchievement("stack50"));
    EXPECT_FALSE(data.AddAchievement("stack50"));
    EXPECT_TRUE(data.HasAchievement("stack50"));
    EXPECT_FALSE(data.HasAchievement("Stack50"));
    EXPECT_THAT(log.Texts(), ElementsAre("Set achievement: stack50", "Set achievement: stack50"));
}

// Nothing is written anywhere; the log line is the only effect checked.
TEST_F(PersistentDataDebugTest, SaveOnlyLogs) {
    log.Clear();
    data.Save();
    EXPECT_THAT(log.Texts(), ElementsAre("Persistent debug data saved"));
}

}  // namespace
}  // namespace to
