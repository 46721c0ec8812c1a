// Rows checked against the schema at start-up: values of another type convert when they convert
// exactly, a row that fits no way costs that row only, progress that went backwards is damage,
// and the last-good copy is never overwritten by values that went backwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <limits>

#include "StoreTestSupport.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace to {
namespace {

using testing::LogCapture;
using testing::Rows;
using testing::RunSql;
using testing::TempDir;

StoreSchema Schema() {
    StoreSchema schema;
    schema.Add("timesPlayed", {KeyRule::Kind::Integer, 0, std::numeric_limits<int32_t>::max(), true,
                               std::nullopt});
    schema.Add("MusicEnabled", {KeyRule::Kind::Integer, 0, 1, false, std::nullopt});
    schema.Add("previousDay", {KeyRule::Kind::Text, 0, 0, false, std::nullopt});
    schema.Add("7", {KeyRule::Kind::Integer, 1, 1, true, 1});
    return schema;
}

const std::vector<std::string> kSaved = {"MusicEnabled|integer|1", "free|text|as saved",
                                         "previousDay|text|12/22/2026", "timesPlayed|integer|15"};

std::unique_ptr<SqliteKeyValueStore> OpenWithSchema(const std::string& directory) {
    std::string error;
    auto store = SqliteKeyValueStore::Open(directory, Schema(), &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// The progress every case starts from, in the file and in its last-good copy.
void SaveProgress(const std::string& directory) {
    auto store = OpenWithSchema(directory);
    ASSERT_NE(store, nullptr);
    store->SetInt("timesPlayed", 15);
    store->SetInt("MusicEnabled", 1);
    store->SetText("previousDay", "12/22/2026");
    store->SetText("free", "as saved");
    ASSERT_TRUE(store->Flush());
}

struct ConvertedCase {
    const char* key;
    const char* sql;  // the value as it is put into the file
    const char* row;  // the row afterwards
};

TEST(SqliteKeyValueStoreSchemaTest, OtherTypesConvertExactly) {
    const ConvertedCase cases[] = {
        {"timesPlayed", "'20'", "timesPlayed|integer|20"},
        {"timesPlayed", "20.0", "timesPlayed|integer|20"},
        {"timesPlayed", "CAST('20' AS BLOB)", "timesPlayed|integer|20"},
        {"MusicEnabled", "'0'", "MusicEnabled|integer|0"},
        {"previousDay", "CAST('12/23/2026' AS BLOB)", "previousDay|text|12/23/2026"},
    };
    for (const ConvertedCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.sql);
        TempDir dir;
        SaveProgress(dir.path);
        const std::string file = dir.File("settings.db");
        ASSERT_TRUE(RunSql(file, "UPDATE settings SET value = " + std::string(c.sql) +
                                     " WHERE key = '" + c.key + "'"));

        LogCapture log;
        auto store = OpenWithSchema(dir.path);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->WaitForWriter());
        std::vector<std::string> expected = kSaved;
        for (std::string& row : expected) {
            if (row.starts_with(std::string(c.key) + "|")) row = c.row;
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, "converted"), 1) << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Warning, c.key), 1) << log.Problems();
        EXPECT_TRUE(dir.Matching("settings.db.broken-").empty());
        // Reads, the file and its copy agree, each in the rule's own type.
        EXPECT_EQ(store->GetInt("timesPlayed"), std::string(c.key) == "timesPlayed" ? 20 : 15);
        EXPECT_EQ(Rows(file), expected);
        EXPECT_EQ(Rows(dir.File("settings.db.last-good")), expected);
    }
}

struct BadCase {
    const char* key;
    const char* sql;    // the value as it is put into the file
    const char* held;   // how the warning names it
    const char* after;  // the row once mended; nullptr: the row is gone
};

const BadCase kBadCases[] = {
    {"timesPlayed", "'20 '", "the text '20 '", nullptr},
    {"timesPlayed", "'020'", "the text '020'", nullptr},
    {"timesPlayed", "'+20'", "the text '+20'", nullptr},
    {"timesPlayed", "20.5", "the real number 20.5", nullptr},
    {"timesPlayed", "'twenty'", "the text 'twenty'", nullptr},
    {"timesPlayed", "X'00FF'", "a blob of 2 bytes", nullptr},
    {"timesPlayed", "-1", "the integer -1", nullptr},
    {"timesPlayed", "4294967296", "the integer 4294967296", nullptr},
    {"MusicEnabled", "2", "the integer 2", nullptr},
    {"previousDay", "20261223", "the integer 20261223", nullptr},
    {"previousDay", "X'0001'", "a blob of 2 bytes", nullptr},
    // An item key says the item is owned whatever it holds: mended, not dropped.
    {"7", "99", "the integer 99", "7|integer|1"},
};

// The rows of kSaved, with "7" owned and "free" newer than in any copy, after `c` is mended.
std::vector<std::string> Mended(const BadCase& c) {
    std::vector<std::string> rows;
    for (std::string row : kSaved) {
        if (row.starts_with("free|")) row = "free|text|newer";
        if (!row.starts_with(std::string(c.key) + "|")) rows.push_back(row);
    }
    rows.insert(rows.begin(), c.after ? c.after : "7|integer|1");
    return rows;
}

// One bad row costs that row only, also when the last-good copy holds the same bad row or there
// is no copy at all: it takes the value its key reads when absent, with one warning naming the
// key and what it held, every other row stays as the file has it, and the file as it was is kept.
TEST(SqliteKeyValueStoreSchemaTest, BadRowCostsThatRowOnly) {
    for (const bool withCopy : {true, false}) {
        for (const BadCase& c : kBadCases) {
            SCOPED_TRACE(std::string(c.key) + " = " + c.sql +
                         (withCopy ? ", in the file and its copy" : ", no copy"));
            TempDir dir;
            SaveProgress(dir.path);
            const std::string file = dir.File("settings.db");
            const std::string copy = dir.File("settings.db.last-good");
            const std::string bad = "INSERT OR REPLACE INTO settings VALUES('" +
                                    std::string(c.key) + "', " + c.sql + ")";
            ASSERT_TRUE(RunSql(file, "INSERT INTO settings VALUES('7', 1); " + bad +
                                         "; UPDATE settings SET value = 'newer' WHERE key = "
                                         "'free'"));
            if (withCopy) {
                ASSERT_TRUE(RunSql(copy, "INSERT INTO settings VALUES('7', 1); " + bad));
            } else {
                ASSERT_EQ(unlink(copy.c_str()), 0);
            }
            const std::string original = testing::ReadFile(file);

            LogCapture log;
            auto store = OpenWithSchema(dir.path);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->WaitForWriter());
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
            EXPECT_EQ(log.Count(LogLevel::Warning, std::string("\"") + c.key + "\" held " + c.held),
                      1)
                << log.Problems();
            EXPECT_EQ(store->GetText("free"), "newer");
            EXPECT_EQ(store->HasKey(c.key), c.after != nullptr);
            EXPECT_EQ(Rows(file), Mended(c));
            EXPECT_EQ(Rows(copy), Mended(c));
            const std::vector<std::string> kept = dir.Matching("settings.db.broken-");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_TRUE(testing::ReadFile(dir.File(kept.front())) == original);
        }
    }
}

// The last-good copy's value of a row that is bad in the file is the player's own, one flush old
// at most: it is worth more than the value of an absent key.
TEST(SqliteKeyValueStoreSchemaTest, BadRowOfTheFileTakesTheCopysValue) {
    TempDir dir;
    SaveProgress(dir.path);
    ASSERT_TRUE(RunSql(dir.File("settings.db"),
                       "UPDATE settings SET value = 'twenty' WHERE key = 'timesPlayed'"));
    LogCapture log;
    auto store = OpenWithSchema(dir.path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->WaitForWriter());
    EXPECT_EQ(store->GetInt("timesPlayed"), 15);
    EXPECT_EQ(log.Count(LogLevel::Warning, "the last good copy's 15"), 1) << log.Problems();
    EXPECT_EQ(Rows(dir.File("settings.db")), kSaved);
}

// A file whose progress is behind its own last-good copy lost it on the way (an older file put
// back, a row deleted): the copy has it, and takes the file's place.
TEST(SqliteKeyValueStoreSchemaTest, ProgressBehindTheLastGoodCopyRestoresTheCopy) {
    for (const char* sql : {"UPDATE settings SET value = 10 WHERE key = 'timesPlayed'",
                            "DELETE FROM settings WHERE key = 'timesPlayed'"}) {
        SCOPED_TRACE(sql);
        TempDir dir;
        SaveProgress(dir.path);
        ASSERT_TRUE(RunSql(dir.File("settings.db"), sql));
        LogCapture log;
        auto store = OpenWithSchema(dir.path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("timesPlayed"), 15);
        EXPECT_EQ(log.Count(LogLevel::Warning, "went back"), 1) << log.Problems();
        EXPECT_EQ(dir.Matching("settings.db.broken-").size(), 1u);
        store.reset();
        EXPECT_EQ(Rows(dir.File("settings.db")), kSaved);
    }
}

// Progress that a run writes lower still reaches the file, as written, but the last-good copy
// keeps the higher values, and the next start takes them back.
TEST(SqliteKeyValueStoreSchemaTest, LowerProgressNeverOverwritesTheLastGoodCopy) {
    TempDir dir;
    SaveProgress(dir.path);
    {
        LogCapture log;
        auto store = OpenWithSchema(dir.path);
        ASSERT_NE(store, nullptr);
        store->SetInt("timesPlayed", 0);
        ASSERT_TRUE(store->Flush());
        store->SetInt("MusicEnabled", 0);
        ASSERT_TRUE(store->Flush());
        ASSERT_TRUE(store->WaitForWriter());
        EXPECT_EQ(log.Count(LogLevel::Warning, "kept the last good"), 1) << log.Problems();
        EXPECT_EQ(Rows(dir.File("settings.db.last-good")), kSaved);
        EXPECT_NE(Rows(dir.File("settings.db")), kSaved);
    }
    auto store = OpenWithSchema(dir.path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("timesPlayed"), 15);
}

}  // namespace
}  // namespace to
