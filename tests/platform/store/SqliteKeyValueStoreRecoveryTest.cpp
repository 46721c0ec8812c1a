// Start-up check of the settings file: damaged files are moved aside and the last-good copy
// restored; only without one does the store start fresh, and never silently.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

#include "StoreTestSupport.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace to {
namespace {

using testing::LogCapture;
using testing::ReadFile;
using testing::RunSql;
using testing::TempDir;
using testing::WriteFile;

// Saves known settings, closes the store, damages the files on disk and checks what the next Open
// makes of them. SaveProgress writes the starting values, a Damage changes the bytes, and
// LogCapture counts the warnings that Open raises while it restores the last-good copy or starts
// fresh. ExpectHealthyAfterwards then proves that the result can be saved and reopened. The order
// matters: the store must be closed before its files are touched, and the log capture must begin
// before the Open it is to judge. The byte helpers follow SQLite's file format, which stores its
// numbers big-endian.
std::string RandomBytes(size_t size, uint32_t seed) {
    // The standard fixes the output of this generator, so a seed gives the same garbage in every
    // run and a failure can be repeated.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Writes the highest byte first, as SQLite's headers need: 1000 becomes 00 00 03 e8. It overwrites
// in place, so the string must already reach at + 4.
void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// Reads the two-byte page size at offset 16 of the database header: 10 00 is 16 * 256 = 4096. The
// value 1 stands for 65536, which does not fit in two bytes. The file must hold at least 18 bytes.
uint32_t PageSize(const std::string& file) {
    // The casts matter where char is signed: a byte of 0x80 or more would otherwise spread its
    // sign over the upper bits.
    uint32_t size = (static_cast<uint8_t>(file[16]) << 8) | static_cast<uint8_t>(file[17]);
    return size == 1 ? 65536 : size;
}

// A rollback journal as an interrupted commit leaves it, whose one saved page is garbage:
// replaying it onto the file overwrites the database header. With a page size that no database
// has, it cannot be replayed at all.
std::string HotJournal(const std::string& file, bool replayable) {
    const uint32_t pageSize = PageSize(file);
    const uint32_t sector = 512;
    // Starting value of the page checksum. Any number will do as long as the header and the sum
    // below use the same one.
    const uint32_t nonce = 0x5eed1234;
    // The header takes up a whole sector, because SQLite looks for the first page record at the
    // next sector boundary.
    std::string journal(sector, '\0');
    const unsigned char magic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    for (int i = 0; i < 8; ++i) journal[i] = static_cast<char>(magic[i]);
    Put32(journal, 8, 1);  // one page record
    Put32(journal, 12, nonce);
    // The size of the database in pages before the commit, to which a rollback cuts the file back.
    // Taking it from the file itself leaves the length alone.
    Put32(journal, 16, static_cast<uint32_t>(file.size() / pageSize));
    Put32(journal, 20, sector);
    // A page size must be a power of two, so 1000 makes the header invalid.
    Put32(journal, 24, replayable ? pageSize : 1000);
    std::string page = RandomBytes(pageSize, 7);
    uint32_t checksum = nonce;
    // SQLite's journal checksum adds every 200th byte, counted back from the end of the page: for
    // 4096 bytes these are offsets 3896, 3696 and so on down to 96. The index is signed so that
    // the last step, to -104, ends the loop. A wrong sum would make SQLite stop before replaying
    // the page.
    for (int64_t i = pageSize - 200; i > 0; i -= 200) checksum += static_cast<uint8_t>(page[i]);
    std::string record(4, '\0');
    // Page 1 is the one that begins with the database header. The record is the page number, the
    // page and the checksum, 4 + 4096 + 4 bytes for a 4096-byte page.
    Put32(record, 0, 1);
    record += page;
    record.append(4, '\0');
    Put32(record, record.size() - 4, checksum);
    return journal + record;
}

// Asks SQLite where the settings table begins, read-only so that the question does not alter the
// file. Returns 0 when a step fails, which callers must treat as not found since pages count from
// 1.
int64_t RootPage(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int64_t page = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'settings'", -1,
                           &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        page = sqlite3_column_int64(statement, 0);
    }
    // Both calls run on every path: they accept null, and a failed open can still leave a handle
    // to close. The statement goes first, because sqlite3_close refuses while one is open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

struct Damage {
    // Shown in failure traces and also compared by the tests to pick out the journal cases, so a
    // renamed case must be renamed there too.
    const char* name;
    // Damages the settings file at path; returns false when it could not.
    std::function<bool(const std::string& path)> apply;
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"empty file", [](const std::string& path) { return truncate(path.c_str(), 0) == 0; }},
        {"truncated",
         [](const std::string& path) {
             std::string file = ReadFile(path);
             WriteFile(path, file.substr(0, PageSize(file) + PageSize(file) / 2));
             return file.size() > 2 * PageSize(file);
         }},
        {"garbage",
         [](const std::string& path) {
             WriteFile(path, RandomBytes(ReadFile(path).size(), 1));
             return true;
         }},
        {"bad header",
         [](const std::string& path) {
             std::string file = ReadFile(path);
             file.replace(0, 16, "Not a database!!");
             WriteFile(path, file);
             return true;
         }},
        // SQLite calls this an unsupported file format: a plain error, not corruption.
        {"schema format from no version",
         [](const std::string& path) {
             std::string file = ReadFile(path);
             Put32(file, 44, 0xfeffffff);
             WriteFile(path, file);
             return true;
         }},
        // SQLite opens a file whose header names a later write version read-only.
        {"write version from no release",
         [](const std::string& path) {
             std::string file = ReadFile(path);
             file[18] = 3;
             WriteFile(path, file);
             return true;
         }},
        {"table page overwritten",
         [](const std::string& path) {
             int64_t root = RootPage(path);
             std::string file = ReadFile(path);
             uint32_t size = PageSize(file);
             if (root < 2 || file.size() < static_cast<size_t>(root) * size) return false;
             file.replace((root - 1) * size, size, RandomBytes(size, 2));
             WriteFile(path, file);
             return true;
         }},
        // The key index still finds the row by its old key; writes land in a row that reads
        // back under another.
        {"key changed in its row but not in the index",
         [](const std::string& path) {
             int64_t root = RootPage(path);
             std::string file = ReadFile(path);
             uint32_t size = PageSize(file);
             if (root < 1 || file.size() < static_cast<size_t>(root) * size) return false;
             size_t at = file.find("highscore", (root - 1) * size);
             if (at == std::string::npos || at >= static_cast<size_t>(root) * size) return false;
             file[at] = 'H';
             WriteFile(path, file);
             return true;
         }},
        {"another program's database",
         [](const std::string& path) {
             return unlink(path.c_str()) == 0 &&
                    RunSql(path,
                           "CREATE TABLE scores(name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES('someone', 10)");
         }},
        {"settings table of another shape",
         [](const std::string& path) {
             return unlink(path.c_str()) == 0 &&
                    RunSql(path,
                           "CREATE TABLE settings(name TEXT PRIMARY KEY, val);"
                           "INSERT INTO settings VALUES('credits', 5)");
         }},
        // Nothing but our one table belongs in the file: a trigger would run on every save and
        // travel into the last-good copy, and the rest is no part of what the game keeps.
        {"a trigger that deletes progress on every save",
         [](const std::string& path) {
             return RunSql(path,
                           "CREATE TRIGGER t AFTER UPDATE ON settings BEGIN "
                           "DELETE FROM settings WHERE key <> new.key; END");
         }},
        {"a view",
         [](const std::string& path) {
             return RunSql(path, "CREATE VIEW v AS SELECT key FROM settings");
         }},
        {"an index",
         [](const std::string& path) { return RunSql(path, "CREATE INDEX i ON settings(value)"); }},
        {"another table beside ours",
         [](const std::string& path) { return RunSql(path, "CREATE TABLE extra(x)"); }},
        {"settings table with a check",
         [](const std::string& path) {
             return unlink(path.c_str()) == 0 &&
                    RunSql(path,
                           "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL "
                           "CHECK(value <> 0));"
                           "INSERT INTO settings VALUES('credits', 5)");
         }},
        {"stray journal that wrecks the file",
         [](const std::string& path) {
             WriteFile(path + "-journal", HotJournal(ReadFile(path), true));
             return true;
         }},
        // SQLite ignores a journal beside an empty file, so only the move keeps it from being
        // replayed onto the copy restored in the file's place.
        {"empty file beside a stray journal",
         [](const std::string& path) {
             WriteFile(path + "-journal", HotJournal(ReadFile(path), true));
             return truncate(path.c_str(), 0) == 0;
         }},
    };
    return damages;
}

// The saved progress every case starts from; the last-good copy holds it too.
void SaveProgress(const std::string& directory) {
    std::string error;
    auto store = SqliteKeyValueStore::Open(directory, &error);
    // In a helper a failed ASSERT leaves only the helper; the test that called it goes on with its
    // failure recorded.
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("credits", 120);
    store->SetInt("highscore", 57);
    store->SetText("previousDay", "12/22/2026");
    // Adds the keys "1" to "40"; the restore test looks for the last of them.
    for (int skin = 1; skin <= 40; ++skin) store->SetInt(std::to_string(skin), 1);
    ASSERT_TRUE(store->Flush());
}

// The store works normally afterwards: a save survives a reopen that raises no complaint.
void ExpectHealthyAfterwards(const std::string& directory) {
    std::string error;
    auto store = SqliteKeyValueStore::Open(directory, &error);
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("after", 1);
    ASSERT_TRUE(store->Flush());
    store.reset();
    // Starts after the first Open and the save, so only complaints of the second Open are counted.
    LogCapture log;
    store = SqliteKeyValueStore::Open(directory, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("after"), 1);
    EXPECT_EQ(log.Problems(), "");
}

TEST(SqliteKeyValueStoreRecoveryTest, DamagedFileIsMovedAsideAndLastGoodCopyRestored) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        SaveProgress(dir.path);
        std::string path = dir.File("settings.db");
        // Stops the test if the damage could not be done; otherwise the case would pass on an
        // intact file.
        ASSERT_TRUE(damage.apply(path));
        // Taken before Open, which moves the file, so the bytes set aside can be compared with it.
        std::string damaged = ReadFile(path);

        LogCapture log;
        std::string error;
        auto store = SqliteKeyValueStore::Open(dir.path, &error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_EQ(store->GetInt("credits"), 120);
        EXPECT_EQ(store->GetInt("highscore"), 57);
        EXPECT_EQ(store->GetText("previousDay"), "12/22/2026");
        EXPECT_TRUE(store->HasKey("40"));

        // A journal moved along with its database matches the same prefix. It is taken out of the
        // list first, so that exactly one database file must remain.
        std::vector<std::string> moved = dir.Matching("settings.db.broken-");
        auto journal = std::find_if(moved.begin(), moved.end(),
                                    [](const std::string& n) { return n.ends_with("-journal"); });
        bool journalMoved = journal != moved.end();
        if (journalMoved) moved.erase(journal);
        ASSERT_EQ(moved.size(), 1u);
        const std::string aside = moved.front();
        // In the other journal case SQLite has replayed the journal and used it up, so none is
        // left to move.
        EXPECT_EQ(journalMoved, std::string(damage.name) == "empty file beside a stray journal");
        EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1) << log.Problems();
        // The warning has to name the file set aside, so that a reader of the log can find it.
        EXPECT_EQ(log.Count(LogLevel::Warning, aside), 1) << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Warning, "fresh"), 0) << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
        for (const LogCapture::Line& line : log.lines) {
            EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
        }
        EXPECT_EQ(testing::Mode(path), 0600u);
        // A journal left here would lie beside the restored copy and could be replayed onto it at
        // the next open.
        EXPECT_FALSE(testing::Mode(path + "-journal"));
        // The damaged bytes are kept as they were, for whoever wants to look at them (a replayed
        // journal has already changed its file, so only that case differs).
        if (std::string(damage.name) != "stray journal that wrecks the file") {
            // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary
            // files.
            EXPECT_TRUE(ReadFile(dir.File(aside)) == damaged);
        }
        store.reset();
        ExpectHealthyAfterwards(dir.path);
    }
}

// Damage that leaves our table whole beside the strangers: its rows are all there is to go on.
bool TableIntact(const Damage& damage) {
    const std::string name = damage.name;
    return name == "a trigger that deletes progress on every save" || name == "a view" ||
           name == "an index" || name == "another table beside ours";
}

// Without a last-good copy the store starts fresh, and says so; only a file whose one fault is
// what stands beside its whole table gives that table's rows to the fresh file.
TEST(SqliteKeyValueStoreRecoveryTest, DamagedFileWithoutLastGoodCopyStartsFreshAndSaysSo) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        SaveProgress(dir.path);
        ASSERT_EQ(unlink(dir.File("settings.db.last-good").c_str()), 0);
        ASSERT_TRUE(damage.apply(dir.File("settings.db")));

        LogCapture log;
        std::string error;
        auto store = SqliteKeyValueStore::Open(dir.path, &error);
        ASSERT_NE(store, nullptr) << error;
        ASSERT_TRUE(store->WaitForWriter());
        const bool rebuilt = TableIntact(damage);
        EXPECT_EQ(store->GetInt("credits"), rebuilt ? std::optional<int32_t>(120) : std::nullopt);
        EXPECT_EQ(store->HasKey("40"), rebuilt);
        EXPECT_FALSE(dir.Matching("settings.db.broken-").empty());
        EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1) << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Warning, "starting with fresh settings"), rebuilt ? 0 : 1)
            << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Warning, "rebuilt"), rebuilt ? 1 : 0) << log.Problems();
        if (rebuilt) {
            EXPECT_EQ(testing::Rows(dir.File("settings.db")).size(), 43u);
        }
        store.reset();
        ExpectHealthyAfterwards(dir.path);
    }
}

// A trigger planted in the file and in its copy alike (as an older version let it travel): the
// rows of the file's table come back, and neither file keeps the trigger.
TEST(SqliteKeyValueStoreRecoveryTest, TriggerInBothFilesCostsNoRow) {
    TempDir dir;
    SaveProgress(dir.path);
    for (const char* name : {"settings.db", "settings.db.last-good"}) {
        ASSERT_TRUE(RunSql(dir.File(name),
                           "CREATE TRIGGER t AFTER UPDATE ON settings BEGIN "
                           "DELETE FROM settings WHERE key <> new.key; END"));
    }
    LogCapture log;
    std::string error;
    auto store = SqliteKeyValueStore::Open(dir.path, &error);
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("credits", 121);
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->WaitForWriter());
    EXPECT_EQ(log.Count(LogLevel::Warning, "rebuilt"), 1) << log.Problems();
    EXPECT_EQ(log.Count(LogLevel::Warning, "fresh"), 0) << log.Problems();
    for (const char* name : {"settings.db", "settings.db.last-good"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> rows = testing::Rows(dir.File(name));
        EXPECT_EQ(rows.size(), 43u);
        EXPECT_NE(std::find(rows.begin(), rows.end(), "credits|integer|121"), rows.end());
        EXPECT_NE(std::find(rows.begin(), rows.end(), "highscore|integer|57"), rows.end());
        EXPECT_FALSE(RunSql(dir.File(name), "DROP TRIGGER t"));
    }
}

TEST(SqliteKeyValueStoreRecoveryTest, MissingFileIsRestoredFromLastGoodCopyWithAWarning) {
    TempDir dir;
    SaveProgress(dir.path);
    ASSERT_EQ(unlink(dir.File("settings.db").c_str()), 0);
    LogCapture log;
    std::string error;
    auto store = SqliteKeyValueStore::Open(dir.path, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("credits"), 120);
    // A file that is gone gets its own wording, apart from "damaged", and since the copy is there
    // no fresh start may be reported.
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing"), 1) << log.Problems();
    EXPECT_EQ(log.Count(LogLevel::Warning, "fresh"), 0) << log.Problems();
}

TEST(SqliteKeyValueStoreRecoveryTest, DamagedLastGoodCopyTooIsMovedAsideAndFreshStartLogged) {
    TempDir dir;
    SaveProgress(dir.path);
    WriteFile(dir.File("settings.db"), RandomBytes(8192, 3));
    // Another seed gives other bytes, so the two damaged files are not copies of each other.
    WriteFile(dir.File("settings.db.last-good"), RandomBytes(8192, 4));
    LogCapture log;
    std::string error;
    auto store = SqliteKeyValueStore::Open(dir.path, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_FALSE(store->HasKey("credits"));
    EXPECT_EQ(dir.Matching("settings.db.broken-").size(), 1u);
    // Names made from the last-good copy do not begin with "settings.db.broken-", so the two
    // counts do not overlap.
    EXPECT_EQ(dir.Matching("settings.db.last-good.broken-").size(), 1u);
    // One warning for each damaged file, but a single one for the fresh start that follows.
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 2) << log.Problems();
    EXPECT_EQ(log.Count(LogLevel::Warning, "starting with fresh settings"), 1) << log.Problems();
}

// Opening a FIFO in place of a file of the store would wait for a writer that never comes, and
// a folder or a socket in place of the file itself reads as "disk I/O error". Whatever stands
// there is moved aside before anything is opened; the file's own progress, or its copy's, goes on.
TEST(SqliteKeyValueStoreRecoveryTest, SpecialFilesAreMovedAsideWithoutWaiting) {
    const char* names[] = {
        "settings.db",           "settings.db-journal",           "settings.db-wal",
        "settings.db.last-good", "settings.db.last-good-journal", "settings.db.tmp"};
    const char* kinds[] = {"FIFO", "folder", "socket"};
    for (const char* name : names) {
        for (const char* kind : kinds) {
            SCOPED_TRACE(std::string(kind) + " as " + name);
            TempDir dir;
            SaveProgress(dir.path);
            const std::string at = dir.File(name);
            ::unlink(at.c_str());
            bool made = false;
            if (std::string(kind) == "FIFO") made = ::mkfifo(at.c_str(), 0600) == 0;
            if (std::string(kind) == "folder") made = ::mkdir(at.c_str(), 0700) == 0;
            if (std::string(kind) == "socket") {
                int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
                made = fd >= 0 &&
                       ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                if (fd >= 0) ::close(fd);
            }
            ASSERT_TRUE(made);
            // In a child, so that a start that waits for ever fails this case instead of hanging
            // the suite: the alarm ends it.
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::alarm(20);
                LogCapture log;
                std::string error;
                auto store = SqliteKeyValueStore::Open(dir.path, &error);
                if (!store) {
                    std::fprintf(stderr, "open failed: %s\n", error.c_str());
                    _exit(3);
                }
                if (store->GetInt("credits") != 120 || !store->HasKey("40")) _exit(4);
                if (log.Count(LogLevel::Warning, std::string("is a ") + kind) != 1) {
                    std::fprintf(stderr, "%s", log.Problems().c_str());
                    _exit(5);
                }
                if (log.Count(LogLevel::Warning, "fresh") || log.Count(LogLevel::Error)) _exit(6);
                if (!store->Flush() || !store->WaitForWriter()) _exit(7);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_FALSE(WIFSIGNALED(status))
                << "start-up was stopped by signal " << WTERMSIG(status) << " (it waited)";
            // 3: refused, 4: progress lost, 5: no warning naming it, 6: fresh start or an error.
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(dir.Matching(std::string(name) + ".broken-").size(), 1u);
            ExpectHealthyAfterwards(dir.path);
        }
    }
}

TEST(SqliteKeyValueStoreRecoveryTest, FirstStartAndJournalsOfNoCommitAreSilent) {
    TempDir dir;
    {
        LogCapture log;
        std::string error;
        auto store = SqliteKeyValueStore::Open(dir.path, &error);
        ASSERT_NE(store, nullptr) << error;
        // Stricter than the checks on Problems: a first start may not log a line of any level.
        EXPECT_TRUE(log.lines.empty()) << log.Problems();
        store->SetInt("credits", 3);
        ASSERT_TRUE(store->Flush());
    }
    // Neither a journal without the signature nor one whose header was never completed is an
    // interrupted commit: nothing to replay and nothing damaged, so no one is alarmed.
    const std::string file = ReadFile(dir.File("settings.db"));
    // The first journal is 5000 random bytes without SQLite's signature; the second has the
    // signature but a page size of 1000, which no database can have.
    for (const std::string& journal : {RandomBytes(5000, 5), HotJournal(file, false)}) {
        WriteFile(dir.File("settings.db-journal"), journal);
        LogCapture log;
        std::string error;
        auto store = SqliteKeyValueStore::Open(dir.path, &error);
        ASSERT_NE(store, nullptr) << error;
        // The saved value shows that nothing was replayed: a replay would have put garbage over
        // the first page.
        EXPECT_EQ(store->GetInt("credits"), 3);
        EXPECT_EQ(log.Problems(), "");
        EXPECT_TRUE(dir.Matching("settings.db.broken-").empty());
    }
}

}  // namespace
}  // namespace to
