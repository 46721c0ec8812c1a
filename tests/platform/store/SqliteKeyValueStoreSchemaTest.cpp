// Rows checked against the schema at start-up: values of another type convert when they convert
// exactly, rows that fit no way and progress that went backwards are damage, and the last-good
// copy is never overwritten by values that went backwards.
#include <gtest/gtest.h>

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
    schema.Add("timesPlayed",
               {KeyRule::Kind::Integer, 0, std::numeric_limits<int32_t>::max(), true});
    schema.Add("MusicEnabled", {KeyRule::Kind::Integer, 0, 1, false});
    schema.Add("previousDay", {KeyRule::Kind::Text});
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

struct StoredCase {
    const char* key;
    const char* sql;  // the value as it is put into the file
    const char* row;  // the row afterwards, or nullptr: damage, the last-good copy comes back
};

TEST(SqliteKeyValueStoreSchemaTest, OtherTypesConvertExactlyOrCountAsDamage) {
    const StoredCase cases[] = {
        {"timesPlayed", "'20'", "timesPlayed|integer|20"},
        {"timesPlayed", "20.0", "timesPlayed|integer|20"},
        {"timesPlayed", "CAST('20' AS BLOB)", "timesPlayed|integer|20"},
        {"MusicEnabled", "'0'", "MusicEnabled|integer|0"},
        {"previousDay", "CAST('12/23/2026' AS BLOB)", "previousDay|text|12/23/2026"},
        {"timesPlayed", "'20 '", nullptr},
        {"timesPlayed", "'020'", nullptr},
        {"timesPlayed", "'+20'", nullptr},
        {"timesPlayed", "20.5", nullptr},
        {"timesPlayed", "'twenty'", nullptr},
        {"timesPlayed", "X'00FF'", nullptr},
        {"timesPlayed", "-1", nullptr},
        {"timesPlayed", "4294967296", nullptr},
        {"MusicEnabled", "2", nullptr},
        {"previousDay", "20261223", nullptr},
        {"previousDay", "X'0001'", nullptr},
    };
    for (const StoredCase& c : cases) {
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
        if (c.row) {
            for (std::string& row : expected) {
                if (row.starts_with(std::string(c.key) + "|")) row = c.row;
            }
            EXPECT_EQ(log.Count(LogLevel::Warning, "converted"), 1) << log.Problems();
            EXPECT_EQ(log.Count(LogLevel::Warning, c.key), 1) << log.Problems();
            EXPECT_TRUE(dir.Matching("settings.db.broken-").empty());
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1) << log.Problems();
            EXPECT_EQ(log.Count(LogLevel::Warning, c.key), 1) << log.Problems();
            EXPECT_EQ(dir.Matching("settings.db.broken-").size(), 1u);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, "fresh"), 0) << log.Problems();
        // Reads, the file and its copy agree, each in the rule's own type.
        EXPECT_EQ(store->GetInt("timesPlayed"), c.row && std::string(c.key) == "timesPlayed"
                                                    ? std::optional<int32_t>(20)
                                                    : std::optional<int32_t>(15));
        EXPECT_EQ(Rows(file), expected);
        EXPECT_EQ(Rows(dir.File("settings.db.last-good")), expected);
    }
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
