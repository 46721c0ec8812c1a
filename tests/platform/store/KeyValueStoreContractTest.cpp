// What every settings store promises its users, run against the memory store and the SQLite one.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "StoreTestSupport.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace to {
namespace {

using testing::TempDir;

// Runs one script of writes, removals, flushes and reopens against each store and compares what it
// reads with a table of expected values. A harness hides how a store is made and reopened, so the
// typed test sees only the KeyValueStore interface. ExpectContents checks the table at every
// stage, since a value must read the same whether it is still pending, flushed or loaded again.
// Reopen may replace the store, so the test asks the harness for the reference anew afterwards.
struct MemoryHarness {
    MemoryKeyValueStore store;
    KeyValueStore& Store() { return store; }
    // Nothing to reopen: the memory store lives as long as the harness.
    void Reopen() {}
};

struct SqliteHarness {
    // Declared before the store, so it is destroyed after it and the directory outlasts the open
    // database.
    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> store;
    SqliteHarness() { Reopen(); }
    KeyValueStore& Store() { return *store; }
    void Reopen() {
        // Closes the old store before the same directory is opened again, so that the new one
        // reads what was saved.
        store.reset();
        std::string error;
        store = SqliteKeyValueStore::Open(dir.path, &error);
        // Also runs inside the constructor, so a failed open is only recorded here; the test must
        // stop on it before Store() dereferences the empty pointer.
        if (!store) ADD_FAILURE() << error;
    }
};

// What one key should read as; no value of either kind means the key is absent.
struct Expected {
    std::string key;
    std::optional<int32_t> integer;
    std::optional<std::string> text;
};

void ExpectContents(const KeyValueStore& store, const std::vector<Expected>& table,
                    const char* stage) {
    for (const Expected& e : table) {
        SCOPED_TRACE(std::string(stage) + ", key '" + e.key + "'");
        // A key counts as present whichever kind it holds, while the two typed reads below must
        // each answer for their own kind only.
        EXPECT_EQ(store.HasKey(e.key), e.integer.has_value() || e.text.has_value());
        EXPECT_EQ(store.GetInt(e.key), e.integer);
        EXPECT_EQ(store.GetText(e.key), e.text);
        // The fallback also applies to a key that holds text: "previousDay" gives 77.
        EXPECT_EQ(store.GetInt(e.key, 77), e.integer.value_or(77));
        // A default view has no data pointer at all; it still names the empty key.
        if (e.key.empty()) {
            EXPECT_EQ(store.GetText(std::string_view()), e.text);
        }
    }
}

template <class Harness>
class KeyValueStoreContractTest : public ::testing::Test {};
using Implementations = ::testing::Types<MemoryHarness, SqliteHarness>;
TYPED_TEST_SUITE(KeyValueStoreContractTest, Implementations);

TYPED_TEST(KeyValueStoreContractTest, WritesReadBackTypedBeforeAndAfterFlushAndReopen) {
    TypeParam harness;
    ASSERT_FALSE(this->HasFailure()) << "the store did not open";
    // The explicit length keeps the bytes after the NUL; without it the string would end at "a".
    const std::string withNul("a\0b", 3);
    // The quote would end an SQL string if keys were pasted into the statement text, so this key
    // must come back as plain data.
    const std::string trickyKey = "k'); DROP TABLE settings; --";
    {
        KeyValueStore& s = harness.Store();
        s.SetInt("credits", 120);
        s.SetText("previousDay", "12/22/2026");
        s.SetInt("kind", 5);
        // The last write wins even when it changes the kind: the 5 is gone, and "kind" no longer
        // reads as an integer.
        s.SetText("kind", "five");
        s.SetText("other", "t");
        s.SetInt("other", -7);
        s.SetInt("gone", 1);
        s.Remove("gone");
        s.Remove("never");
        s.SetText("", "");
        s.SetText("nul", withNul);
        s.SetInt("min", INT32_MIN);
        s.SetInt("max", INT32_MAX);
        s.SetText("looksNumeric", "42");
        s.SetText(trickyKey, "still here");
    }
    // "Credits" is absent although "credits" is saved, so keys are case-sensitive, and the text
    // "42" does not read as an integer.
    const std::vector<Expected> first = {
        {"credits", 120, std::nullopt},
        {"previousDay", std::nullopt, "12/22/2026"},
        {"kind", std::nullopt, "five"},
        {"other", -7, std::nullopt},
        {"gone", std::nullopt, std::nullopt},
        {"never", std::nullopt, std::nullopt},
        {"", std::nullopt, ""},
        {"nul", std::nullopt, withNul},
        {"min", INT32_MIN, std::nullopt},
        {"max", INT32_MAX, std::nullopt},
        {"looksNumeric", std::nullopt, "42"},
        {"Credits", std::nullopt, std::nullopt},
        {trickyKey, std::nullopt, "still here"},
    };
    ExpectContents(harness.Store(), first, "before flush");
    EXPECT_TRUE(harness.Store().Flush());
    ExpectContents(harness.Store(), first, "after flush");
    harness.Reopen();
    ExpectContents(harness.Store(), first, "after reopen");

    // Changes on top of saved values must hide them at once, removals included.
    {
        KeyValueStore& s = harness.Store();
        s.Remove("credits");
        s.SetText("other", "eight");
        s.SetInt("gone", 2);
        s.SetInt("min", 0);
    }
    std::vector<Expected> second = first;
    // The indexes are rows of the first table: 0 credits, 3 other, 4 gone, 8 min. Reordering that
    // table means changing them here.
    second[0] = {"credits", std::nullopt, std::nullopt};
    second[3] = {"other", std::nullopt, "eight"};
    second[4] = {"gone", 2, std::nullopt};
    second[8] = {"min", 0, std::nullopt};
    ExpectContents(harness.Store(), second, "changed, before flush");
    EXPECT_TRUE(harness.Store().Flush());
    harness.Reopen();
    ExpectContents(harness.Store(), second, "changed, after reopen");
}

}  // namespace
}  // namespace to
