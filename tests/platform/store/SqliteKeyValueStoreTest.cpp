// The SQLite settings store on disk: durability, crashes, the file's typing and permissions.
#include "platform/store/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/store/SqliteFiles.h"

namespace to {
namespace {

using testing::LogCapture;
using testing::Mode;
using testing::Rows;
using testing::TempDir;

std::unique_ptr<SqliteKeyValueStore> OpenOrFail(const std::string& directory) {
    std::string error;
    auto store = SqliteKeyValueStore::Open(directory, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

TEST(SqliteKeyValueStoreTest, FileHoldsIntegersAsIntegersAndTextsAsTexts) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.path);
        ASSERT_NE(store, nullptr);
        store->SetInt("credits", 120);
        store->SetInt("MusicEnabled", 0);
        store->SetText("previousDay", "12/22/2026");
        store->SetText("digits", "42");
        store->SetInt("skin", 3);
        store->Remove("skin");
        ASSERT_TRUE(store->Flush());
    }
    const std::vector<std::string> expected = {"MusicEnabled|integer|0", "credits|integer|120",
                                               "digits|text|42", "previousDay|text|12/22/2026"};
    EXPECT_EQ(Rows(dir.File("settings.db")), expected);
    // The last-good copy is a whole database with the same rows, not a stale or partial one.
    EXPECT_EQ(Rows(dir.File("settings.db.last-good")), expected);
}

TEST(SqliteKeyValueStoreTest, UnflushedWritesAreLostOnCrashAndOnClose) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto store = SqliteKeyValueStore::Open(dir.path, &error);
        if (!store) _exit(3);
        store->SetInt("a", 1);
        if (!store->Flush() || !store->WaitForWriter()) _exit(4);
        store->SetInt("a", 2);
        store->SetInt("b", 3);
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);

    LogCapture log;
    {
        auto store = OpenOrFail(dir.path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("b"));
        store->SetInt("a", 9);
        store->SetText("c", "unsaved");
    }  // closed without a flush
    auto store = OpenOrFail(dir.path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(log.Problems(), "");
}

TEST(SqliteKeyValueStoreTest, FilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    std::string folder = dir.File("data/nested");
    mode_t saved = umask(0);
    {
        auto store = OpenOrFail(folder);
        if (store) {
            store->SetInt("credits", 1);
            EXPECT_TRUE(store->Flush());
        }
    }
    umask(saved);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder + "/settings.db"), 0600u);
    EXPECT_EQ(Mode(folder + "/settings.db.last-good"), 0600u);

    // A file left readable by others is tightened on the next start.
    ASSERT_EQ(chmod((folder + "/settings.db").c_str(), 0644), 0);
    OpenOrFail(folder);
    EXPECT_EQ(Mode(folder + "/settings.db"), 0600u);

    // Unless it has another name: the mode belongs to that name too, which is not ours.
    const std::string other = dir.File("kept-by-someone");
    ASSERT_EQ(link((folder + "/settings.db").c_str(), other.c_str()), 0);
    ASSERT_EQ(chmod(other.c_str(), 0644), 0);
    OpenOrFail(folder);
    EXPECT_EQ(Mode(other), 0644u);
}

TEST(SqliteKeyValueStoreTest, ConnectionsNeverTrustTheFilesSchema) {
    TempDir dir;
    OpenOrFail(dir.path);
    std::string error;
    storefiles::Connection db = storefiles::OpenExisting(dir.File("settings.db"), &error);
    ASSERT_TRUE(db) << error;
    int trusted = -1, defensive = -1;
    ASSERT_EQ(sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive), SQLITE_OK);
    EXPECT_EQ(trusted, 0);
    EXPECT_EQ(defensive, 1);
}

// A second store on a folder in use would load the rows once and write its own totals over the
// first one's: it must refuse before it changes anything, and the folder is free again as soon
// as the first store is gone.
TEST(SqliteKeyValueStoreTest, SecondStoreOnAFolderInUseIsRefusedAndTouchesNothing) {
    TempDir dir;
    auto first = OpenOrFail(dir.path);
    ASSERT_NE(first, nullptr);
    first->SetInt("timesPlayed", 150);
    ASSERT_TRUE(first->Flush());
    ASSERT_TRUE(first->WaitForWriter());
    // A mode a start-up would tighten shows whether the refused store touched the file.
    ASSERT_EQ(chmod(first->Path().c_str(), 0644), 0);
    const std::string bytes = testing::ReadFile(first->Path());
    const std::vector<std::string> names = dir.Matching("");

    std::string error;
    auto failure = SqliteKeyValueStore::OpenFailure::Unusable;
    EXPECT_EQ(SqliteKeyValueStore::Open(dir.path, &error, &failure), nullptr);
    EXPECT_EQ(failure, SqliteKeyValueStore::OpenFailure::InUse);
    EXPECT_NE(error.find(dir.path), std::string::npos) << error;
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(Mode(first->Path()), 0644u);
    EXPECT_TRUE(testing::ReadFile(first->Path()) == bytes);
    EXPECT_EQ(dir.Matching(""), names);

    first.reset();
    auto second = OpenOrFail(dir.path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInt("timesPlayed"), 150);
}

// The lock is the folder's own: no file operation inside the folder (deleting, renaming over,
// replacing whatever is there) lets a second store in while the first holds it.
TEST(SqliteKeyValueStoreTest, NoFileOperationInTheFolderSidestepsTheLock) {
    struct Operation {
        const char* what;
        std::function<void(const TempDir&)> apply;
    };
    const Operation operations[] = {
        {"every file deleted",
         [](const TempDir& dir) {
             for (const std::string& name : dir.Matching("")) unlink(dir.File(name).c_str());
         }},
        {"every name renamed over, a lock file's among them",
         [](const TempDir& dir) {
             std::vector<std::string> names = dir.Matching("");
             names.push_back("settings.lock");
             for (const std::string& name : names) {
                 testing::WriteFile(dir.File("new"), "");
                 rename(dir.File("new").c_str(), dir.File(name).c_str());
             }
         }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.what);
        TempDir dir;
        auto first = OpenOrFail(dir.path);
        ASSERT_NE(first, nullptr);
        first->SetInt("timesPlayed", 3);
        ASSERT_TRUE(first->Flush());
        ASSERT_TRUE(first->WaitForWriter());
        operation.apply(dir);

        std::string error;
        auto failure = SqliteKeyValueStore::OpenFailure::Unusable;
        EXPECT_EQ(SqliteKeyValueStore::Open(dir.path, &error, &failure), nullptr);
        EXPECT_EQ(failure, SqliteKeyValueStore::OpenFailure::InUse) << error;
    }
}

// A link in place of a settings file would have the start-up's mode change and every save land
// on whatever it points to; the store refuses it and leaves both the link and its target alone.
TEST(SqliteKeyValueStoreTest, LinkedSettingsFileIsRefusedAndLeftAlone) {
    for (const std::string name : {"settings.db", "settings.db.last-good"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        TempDir elsewhere;
        {
            auto store = OpenOrFail(dir.path);
            ASSERT_NE(store, nullptr);
            store->SetInt("credits", 7);
            ASSERT_TRUE(store->Flush());
        }
        const std::string target = elsewhere.File("target");
        testing::WriteFile(target, "someone else's file");
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
        ASSERT_EQ(unlink(dir.File(name).c_str()), 0);
        ASSERT_EQ(symlink(target.c_str(), dir.File(name).c_str()), 0);

        std::string error;
        EXPECT_EQ(SqliteKeyValueStore::Open(dir.path, &error), nullptr);
        EXPECT_NE(error.find(dir.File(name)), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(Mode(target), 0644u);
        EXPECT_EQ(testing::ReadFile(target), "someone else's file");
        struct stat st {};
        ASSERT_EQ(lstat(dir.File(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_TRUE(dir.Matching("settings.db.broken").empty());
    }
}

TEST(SqliteKeyValueStoreTest, UnusableFolderFailsWithOneLine) {
    TempDir dir;
    testing::WriteFile(dir.File("plain"), "not a folder");
    for (const std::string& folder : {dir.File("plain"), dir.File("plain/sub"), std::string()}) {
        SCOPED_TRACE("folder '" + folder + "'");
        std::string error;
        EXPECT_EQ(SqliteKeyValueStore::Open(folder, &error), nullptr);
        EXPECT_NE(error, "");
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_NE(error.find(folder), std::string::npos) << error;
    }
}

TEST(SqliteKeyValueStoreTest, FailedFlushKeepsWritesReadableAndSucceedsLater) {
    TempDir dir;
    auto store = OpenOrFail(dir.path);
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->WaitForWriter());

    // A folder where the journal must go makes every commit fail, even for root.
    std::string journal = dir.File("settings.db-journal");
    ASSERT_EQ(mkdir(journal.c_str(), 0700), 0);
    store->SetInt("a", 2);
    store->SetText("b", "two");
    {
        LogCapture log;
        // The writer finds out, not the flush, which never waits for the disk.
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->WaitForWriter());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Problems();
    }
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetText("b"), "two");
    ASSERT_EQ(rmdir(journal.c_str()), 0);
    // A write made since goes over the failed one when both are retried.
    store->SetInt("a", 3);

    // The last-good copy failing to refresh is logged but the save itself stands.
    std::string temporary = dir.File("settings.db.last-good.tmp");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    {
        LogCapture log;
        // This flush reports the failure before it, and retries its writes.
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(store->WaitForWriter());
        EXPECT_EQ(log.Count(LogLevel::Error, "last good"), 1) << log.Problems();
    }
    ASSERT_EQ(rmdir(temporary.c_str()), 0);
    store.reset();
    EXPECT_EQ(Rows(dir.File("settings.db")),
              (std::vector<std::string>{"a|integer|3", "b|text|two"}));
    EXPECT_EQ(Rows(dir.File("settings.db.last-good")), (std::vector<std::string>{"a|integer|1"}));
}

// The disk stands still while another program holds the file locked: a flush still returns at
// once, its writes readable, and they reach the file once the disk is free again.
TEST(SqliteKeyValueStoreTest, FlushNeverWaitsForTheDisk) {
    TempDir dir;
    auto store = OpenOrFail(dir.path);
    ASSERT_NE(store, nullptr);
    store->SetInt("timesPlayed", 1);
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->WaitForWriter());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store->SetInt("timesPlayed", 2);
        store->SetText("previousDay", "12/22/2026");
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(store->GetInt("timesPlayed"), 2);
        // Flushes that pile up while the disk is busy end in the latest values.
        store->SetInt("timesPlayed", 3);
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(log.Problems(), "");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->WaitForWriter());
    EXPECT_EQ(Rows(store->Path()),
              (std::vector<std::string>{"previousDay|text|12/22/2026", "timesPlayed|integer|3"}));
}

int32_t ReadInt(const std::string& path, const std::string& key) {
    for (const std::string& row : Rows(path)) {
        if (row.rfind(key + "|integer|", 0) == 0) return std::stoi(row.substr(key.size() + 9));
    }
    return -1;
}

// A child saves a counter under two keys in each flush and reports every flush that returned;
// it is killed at a random moment, and the file must come back whole, consistent and current.
TEST(SqliteKeyValueStoreTest, KilledWhileFlushingNeverLosesOrTearsAFlush) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.path);
        ASSERT_NE(store, nullptr);
        store->SetInt("a", 0);
        store->SetInt("b", 0);
        ASSERT_TRUE(store->Flush());
    }
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    int32_t saved = 0;
    int killedAfterFlushBeforeReport = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            std::string error;
            auto store = SqliteKeyValueStore::Open(dir.path, &error);
            if (!store) _exit(3);
            for (int32_t n = store->GetInt("a", 0) + 1;; ++n) {
                store->SetInt("a", n);
                store->SetInt("b", n);
                // Reported once durable: a flush returns before the writer is done.
                if (!store->Flush() || !store->WaitForWriter()) _exit(4);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(5);
            }
        }
        close(fds[1]);
        // The kill comes a random while after the child's first flush, however loaded the
        // machine is, so every round kills a child that is busy saving.
        int32_t reported = saved;
        int32_t n = 0;
        if (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
        while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
        close(fds[0]);

        LogCapture log;
        auto store = OpenOrFail(dir.path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Problems(), "");
        EXPECT_EQ(log.Count(LogLevel::Info, "restored"), 0);
        int32_t a = store->GetInt("a", -1);
        EXPECT_EQ(store->GetInt("b", -1), a);
        // At most one flush can have finished without being reported.
        EXPECT_GE(a, reported);
        EXPECT_LE(a, reported + 1);
        if (a == reported + 1) ++killedAfterFlushBeforeReport;
        store.reset();
        int32_t lastGood = ReadInt(dir.File("settings.db.last-good"), "a");
        EXPECT_EQ(ReadInt(dir.File("settings.db.last-good"), "b"), lastGood);
        EXPECT_TRUE(lastGood == a || lastGood == a - 1) << lastGood << " vs " << a;
        saved = a;
    }
    EXPECT_GE(saved, 50) << "every child flushed at least once before it was killed";
    EXPECT_TRUE(dir.Matching("settings.db.broken").empty());
    RecordProperty("killedAfterFlushBeforeReport", killedAfterFlushBeforeReport);
}

}  // namespace
}  // namespace to
