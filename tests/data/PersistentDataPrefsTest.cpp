// The settings-store implementation of the persistent store: caps, refusals and keys.
#include "data/PersistentDataPrefs.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "data/NotImplementedError.h"
#include "data/SettingsKeys.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace to {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

class PersistentDataPrefsTest : public ::testing::Test {
  protected:
    // The tests also write to this store directly, past settings and data, to set up values that
    // the methods under test would refuse or cap.
    MemoryKeyValueStore store;
    SettingsStore settings{store};
    PersistentDataPrefs data{settings};
};

struct CounterCase {
    std::optional<int32_t> stored;  // nullopt: key absent
    int32_t added;
    int32_t expected;
};

class CreditsCapTest : public PersistentDataPrefsTest,
                       public ::testing::WithParamInterface<CounterCase> {};

// The result is read both from the raw store and through Credits(), so a value that is capped on
// reading but stored uncapped would fail.
TEST_P(CreditsCapTest, AddCreditsCapsAt99999AndNeverWraps) {
    const CounterCase& c = GetParam();
    if (c.stored) store.SetInt(SettingsKeys::Credits, *c.stored);
    data.AddCredits(c.added);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), c.expected);
    EXPECT_EQ(data.Credits(), c.expected);
}

// The cap applies to the result of the sum: 99989 + 20 = 100009 becomes 99999, and adding 0 to
// 100500 still brings it down. Below zero the only limit is the type's own, so Min - 1 stays Min,
// while Min + Max is a plain -1.
INSTANTIATE_TEST_SUITE_P(
    Balances, CreditsCapTest,
    ::testing::Values(CounterCase{std::nullopt, 0, 0}, CounterCase{std::nullopt, 25, 25},
                      CounterCase{99989, 20, 99999}, CounterCase{99999, 1, 99999},
                      CounterCase{100500, 0, 99999},  // hand-edited balance above the cap
                      CounterCase{Max, 0, 99999}, CounterCase{Max, Max, 99999},
                      CounterCase{99999, Max, 99999}, CounterCase{10, -30, -20},  // no lower cap
                      CounterCase{Min, -1, Min}, CounterCase{0, Min, Min},
                      CounterCase{Min, Max, -1}));

TEST_F(PersistentDataPrefsTest, AddTrophiesCapsLikeCredits) {
    store.SetInt(SettingsKeys::Trophies, 99990);
    data.AddTrophies(Max);
    EXPECT_EQ(store.GetInt(SettingsKeys::Trophies), 99999);
    // Trophies have a key of their own, and adding them must not create the credits key.
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), std::nullopt);
}

// The price may equal the balance: 25 - 25 leaves 0. The item is recorded as the integer 1 under
// its own name.
TEST_F(PersistentDataPrefsTest, PurchaseAtExactlyThePriceEmptiesTheBalance) {
    store.SetInt(SettingsKeys::Credits, 25);
    EXPECT_TRUE(data.PurchaseItem("1", 25));
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 0);
    EXPECT_EQ(store.GetInt("1"), 1);
    EXPECT_TRUE(data.HasItem("1"));
    EXPECT_EQ(store.FlushCount(), 0);  // buying does not flush; the selection that follows does
}

struct RefusalCase {
    const char* what;
    int32_t balance;
    int32_t price;
    bool owned;
};

class PurchaseRefusalTest : public PersistentDataPrefsTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// The contents are compared before and after, so a refusal must come before the first write;
// taking the credits and then failing would be caught.
TEST_P(PurchaseRefusalTest, ChangesNothing) {
    const RefusalCase& c = GetParam();
    store.SetInt(SettingsKeys::Credits, c.balance);
    if (c.owned) store.SetInt("7", 5);  // owned whatever the value
    const auto before = store.Contents();
    EXPECT_FALSE(data.PurchaseItem("7", c.price)) << c.what;
    EXPECT_EQ(store.Contents(), before) << c.what;
}

// Owned and free is refused for ownership alone, since a price of 0 is covered by a balance of 0.
// A negative price would otherwise pay the buyer: 10 - (-5) = 15. The last case is one credit
// short at the top of the range.
INSTANTIATE_TEST_SUITE_P(Cases, PurchaseRefusalTest,
                         ::testing::Values(RefusalCase{"one credit short", 24, 25, false},
                                           RefusalCase{"already owned", 500, 25, true},
                                           RefusalCase{"owned and free", 0, 0, true},
                                           RefusalCase{"negative price", 10, -5, false},
                                           RefusalCase{"price near the limit", Max - 1, Max,
                                                       false}));

TEST_F(PersistentDataPrefsTest, ObtainItemOnlyOnce) {
    store.SetInt(SettingsKeys::Credits, 40);
    EXPECT_TRUE(data.ObtainItem("28"));
    EXPECT_EQ(store.GetInt("28"), 1);
    EXPECT_FALSE(data.ObtainItem("28"));
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 40);
    // The two keys are the balance set above and the item, so the refused second call added
    // nothing.
    EXPECT_EQ(store.Contents().size(), 2u);
}

// Trophies are a threshold and not a payment: 3 are too few for 4, enough for 3, and still 3
// afterwards. The final call is refused because the item is already held.
TEST_F(PersistentDataPrefsTest, ObtainTrophyItemNeedsTrophiesButSpendsNone) {
    store.SetInt(SettingsKeys::Trophies, 3);
    EXPECT_FALSE(data.ObtainTrophyItem("9", 4));
    EXPECT_FALSE(data.HasItem("9"));
    EXPECT_TRUE(data.ObtainTrophyItem("9", 3));
    EXPECT_EQ(store.GetInt("9"), 1);
    EXPECT_EQ(data.Trophies(), 3);
    EXPECT_FALSE(data.ObtainTrophyItem("9", 3));
}

// Reading an absent key, whether as an item, a balance or a value, must not create it.
TEST_F(PersistentDataPrefsTest, EmptyStoreReadsZeroAndWritesNothing) {
    EXPECT_FALSE(data.HasItem("0"));
    EXPECT_EQ(data.Credits(), 0);
    EXPECT_EQ(data.Trophies(), 0);
    EXPECT_EQ(data.GetValue(SettingsKeys::HighScore), 0);
    EXPECT_TRUE(store.Contents().empty());
}

// HasItem asks just whether the key exists, not what it holds, so the selected skin's key and even
// a text count as items. An item must therefore not be named like a settings key.
TEST_F(PersistentDataPrefsTest, ValuesAndItemsShareOneKeySpace) {
    data.SetValue(SettingsKeys::Skin, 12);
    EXPECT_EQ(data.GetValue(SettingsKeys::Skin), 12);
    EXPECT_TRUE(data.HasItem("skin"));
    store.SetText("42", "not a number");
    EXPECT_TRUE(data.HasItem("42"));
    EXPECT_EQ(data.GetValue("42"), 0);
}

TEST_F(PersistentDataPrefsTest, CreditsHoldingTextReadAsZero) {
    store.SetText(SettingsKeys::Credits, "lots");
    EXPECT_EQ(data.Credits(), 0);
    // The addition starts from the zero that was read, and the integer 5 takes the place of the
    // text.
    data.AddCredits(5);
    EXPECT_EQ(store.GetInt(SettingsKeys::Credits), 5);
}

TEST_F(PersistentDataPrefsTest, AchievementsAreNotImplementedAndWriteNothing) {
    EXPECT_THROW(data.AddAchievement("stack50"), NotImplementedError);
    EXPECT_THROW(data.HasAchievement("stack50"), NotImplementedError);
    EXPECT_TRUE(store.Contents().empty());
}

TEST_F(PersistentDataPrefsTest, SaveFlushesAndToStringIsFixed) {
    data.Save();
    data.Save();
    // Two saves give two flushes although nothing was written, so Save does not skip an unchanged
    // store.
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(data.ToString(), "Prefs debug string not supported atm");
}

}  // namespace
}  // namespace to
