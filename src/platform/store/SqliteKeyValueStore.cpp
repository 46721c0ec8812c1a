#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SystemClock.h"

namespace to {
namespace {

constexpr const char* kFileName = "settings.db";
constexpr const char* kLastGoodSuffix = ".last-good";
// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// Long enough to outwait someone reading the file with the sqlite3 tool, short enough that a
// flush never stalls the frame loop noticeably.
constexpr int kBusyTimeoutMs = 250;

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsEmpty(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename or a new file is only durable once its folder is synced.
void SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool MakeDirectories(const std::string& directory, std::string* error) {
    auto fail = [&](const std::string& what) {
        *error = "cannot use the settings folder " + directory + ": " + what;
        return false;
    };
    if (directory.empty()) return fail("no folder given");
    for (size_t at = 1; at <= directory.size(); ++at) {
        if (at != directory.size() && directory[at] != '/') continue;
        std::string prefix = directory.substr(0, at);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(std::strerror(errno));
    }
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) return fail(std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return fail("not a folder");
    if (::access(directory.c_str(), W_OK | X_OK) != 0) return fail(std::strerror(errno));
    return true;
}

// Settings are the player's own business: owner-only whatever the process umask says.
bool CreateOwnerOnly(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

std::string Timestamp() {
    LocalDateTime t = SystemClock().Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Renames a failed file, and whatever journal it has, to a timestamped name beside it; the
// journal goes too so that it can never be replayed onto the copy that replaces the file.
bool MoveAside(const std::string& path, std::string* aside, std::string* error) {
    std::string base = path + ".broken-" + Timestamp();
    *aside = base;
    for (int n = 2; Exists(*aside) || Exists(*aside + "-journal"); ++n) {
        *aside = base + "-" + std::to_string(n);
    }
    if (Exists(path) && ::rename(path.c_str(), aside->c_str()) != 0) {
        *error = "cannot move " + path + " aside: " + std::strerror(errno);
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::string companion = path + suffix;
        if (Exists(companion) && ::rename(companion.c_str(), (*aside + suffix).c_str()) != 0) {
            *error = "cannot move " + companion + " aside: " + std::strerror(errno);
            return false;
        }
    }
    SyncDirectory(Parent(path));
    return true;
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using LocalStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using LocalConnection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Opens an existing file read-write; never creates one (creation always goes through
// WriteAtomically so that a half-made file never carries the real name).
LocalConnection OpenExisting(const std::string& path, std::string* error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    LocalConnection db(raw);
    if (rc != SQLITE_OK) {
        *error = "cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return db;
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

enum class Verdict { Good, Damaged, Unusable };
struct Inspection {
    Verdict verdict = Verdict::Good;
    std::string reason;
};

Inspection Failure(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    Verdict verdict = (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? Verdict::Damaged
                                                                              : Verdict::Unusable;
    return {verdict, sqlite3_errmsg(db)};
}

// The start-up check. A hot journal left by a crash is rolled back by the first read here, so a
// file interrupted mid-flush passes; one whose journal cannot be applied, or makes it worse, fails.
Inspection Inspect(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    LocalStatement check(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return Failure(db, rc);
    const char* first = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string result = first ? first : "";
    if (result != "ok") {
        // The report spans lines; the log wants one, and its first finding is enough.
        const std::string banner = "*** in database main ***\n";
        if (result.starts_with(banner)) result.erase(0, banner.size());
        result = result.substr(0, result.find('\n'));
        return {Verdict::Damaged, "integrity check: " + result};
    }
    check.reset();

    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &raw, nullptr);
    LocalStatement columns(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    std::vector<std::pair<std::string, bool>> found;  // name, part of the primary key
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        found.emplace_back(name ? name : "", sqlite3_column_int(raw, 5) != 0);
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (found.empty()) return {Verdict::Damaged, "it has no settings table"};
    const std::vector<std::pair<std::string, bool>> expected = {{"key", true}, {"value", false}};
    if (found != expected) return {Verdict::Damaged, "its settings table has other columns"};
    if (sqlite3_db_readonly(db, "main") == 1) return {Verdict::Unusable, "the file is read-only"};
    return {};
}

// Builds a database under a temporary name and renames it into place once complete and synced,
// so the real name only ever holds a whole file, also when the process dies halfway.
bool WriteAtomically(const std::string& path,
                     const std::function<bool(sqlite3*, std::string*)>& fill, std::string* error) {
    std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    if (!CreateOwnerOnly(temporary, error)) return false;
    std::string why;
    bool ok = false;
    {
        LocalConnection db = OpenExisting(temporary, &why);
        // No journal: nothing needs rolling back in a file that has no name yet. The file is
        // synced at the commit, before the rename makes it visible.
        ok = db && Exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL", &why) &&
             fill(db.get(), &why);
        if (ok && sqlite3_close(db.release()) != SQLITE_OK) {
            ok = false;
            why = "cannot close the file";
        }
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        *error = "cannot write " + path + ": " + why;
        return false;
    }
    SyncDirectory(Parent(path));
    return true;
}

// The copy goes through SQLite's backup, which reads a consistent snapshot of the source.
bool CopyDatabase(sqlite3* source, const std::string& path, std::string* error) {
    return WriteAtomically(
        path,
        [source](sqlite3* destination, std::string* why) {
            sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
            if (!backup) {
                *why = sqlite3_errmsg(destination);
                return false;
            }
            int rc = sqlite3_backup_step(backup, -1);
            int finished = sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE || finished != SQLITE_OK) {
                *why = sqlite3_errmsg(destination);
                return false;
            }
            return true;
        },
        error);
}

bool CreateFresh(const std::string& path, std::string* error) {
    return WriteAtomically(
        path,
        [](sqlite3* db, std::string* why) {
            return Exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                        why);
        },
        error);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL, not as "".
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves a statement reset however the caller returns, so that no read keeps the file locked.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

}  // namespace

void SqliteKeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteKeyValueStore::ConnectionDeleter::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory,
                                                               std::string* error) {
    if (!MakeDirectories(directory, error)) return nullptr;
    std::string path = directory + (directory.back() == '/' ? "" : "/") + kFileName;
    std::string lastGoodPath = path + kLastGoodSuffix;
    // Files from an older version may be more open than they should be.
    ::chmod(path.c_str(), 0600);
    ::chmod(lastGoodPath.c_str(), 0600);

    LocalConnection db;
    bool hadFile = Exists(path);
    bool openedAsIs = false;
    if (hadFile) {
        db = OpenExisting(path, error);
        if (!db) return nullptr;
        // SQLite takes an empty file for an empty database; it still has no settings in it.
        Inspection inspection =
            IsEmpty(path) ? Inspection{Verdict::Damaged, "the file is empty"} : Inspect(db.get());
        if (inspection.verdict == Verdict::Unusable) {
            *error = "cannot use " + path + ": " + inspection.reason;
            return nullptr;
        }
        if (inspection.verdict == Verdict::Damaged) {
            db.reset();
            std::string aside;
            if (!MoveAside(path, &aside, error)) return nullptr;
            LogWarning("settings file %s is damaged (%s); moved it aside to %s", path.c_str(),
                       inspection.reason.c_str(), aside.c_str());
        } else {
            openedAsIs = true;
        }
    }

    bool lastGoodCurrent = false;
    bool hadLastGood = Exists(lastGoodPath);
    if (!db && hadLastGood) {
        if (!hadFile) LogWarning("settings file %s is missing", path.c_str());
        LocalConnection copy = OpenExisting(lastGoodPath, error);
        if (!copy) return nullptr;
        Inspection inspection = Inspect(copy.get());
        if (inspection.verdict == Verdict::Unusable) {
            *error = "cannot use " + lastGoodPath + ": " + inspection.reason;
            return nullptr;
        }
        if (inspection.verdict == Verdict::Good) {
            if (!CopyDatabase(copy.get(), path, error)) return nullptr;
            LogInfo("restored the settings from the last good copy %s", lastGoodPath.c_str());
            lastGoodCurrent = true;
        } else {
            copy.reset();
            std::string aside;
            if (!MoveAside(lastGoodPath, &aside, error)) return nullptr;
            LogWarning("last good settings copy %s is damaged too (%s); moved it aside to %s",
                       lastGoodPath.c_str(), inspection.reason.c_str(), aside.c_str());
        }
        if (lastGoodCurrent) db = OpenExisting(path, error);
        if (lastGoodCurrent && !db) return nullptr;
    }

    if (!db) {
        // Only a first start has neither file; anything else means saved progress was lost.
        if (hadFile || hadLastGood) {
            LogWarning("starting with fresh settings in %s: no usable saved settings were found",
                       path.c_str());
        }
        if (!CreateFresh(path, error)) return nullptr;
        db = OpenExisting(path, error);
        if (!db) return nullptr;
    }

    auto store = std::make_unique<SqliteKeyValueStore>(
        Key(), std::move(path), std::move(lastGoodPath), Connection(db.release()));
    store->lastGoodCurrent = lastGoodCurrent;
    if (!store->Prepare(error) || !store->LoadSaved(error)) return nullptr;
    // A file that just passed its check is the best copy there is; refreshing the last-good copy
    // now keeps it within one flush of the file even when runs keep dying before their first
    // copy was made.
    if (openedAsIs) store->RefreshLastGood();
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(Key, std::string path, std::string lastGoodPath,
                                         Connection db)
    : path(std::move(path)), lastGoodPath(std::move(lastGoodPath)), db(std::move(db)) {}

// Nothing to roll back: unflushed writes only ever lived in `pending`.
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

bool SqliteKeyValueStore::Prepare(std::string* error) {
    // A rollback journal, deleted at each commit, keeps the whole saved state in the one file
    // between flushes: nothing waits in a side file to be replayed, moving a bad file aside moves
    // everything, and `sqlite3 settings.db` shows exactly what was saved. The journal makes each
    // commit atomic. FULL syncs journal and file before the commit point; EXTRA also syncs the
    // folder after the journal is unlinked, which is the commit point in this mode, so a power
    // cut just after Flush returns cannot bring the journal back and undo the flush. The few
    // syncs are paid per flush, at round ends and setting changes, never per frame.
    std::string why;
    if (!Exec(db.get(), "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA", &why)) {
        *error = "cannot set up " + path + ": " + why;
        return false;
    }
    struct Wanted {
        Statement* statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&upsert,
         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&remove, "DELETE FROM settings WHERE key = ?1"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const Wanted& w : wanted) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            *error = "cannot use " + path + ": " + sqlite3_errmsg(db.get());
            return false;
        }
        w.statement->reset(raw);
    }
    return true;
}

bool SqliteKeyValueStore::LoadSaved(std::string* error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM settings", -1, &raw, nullptr) !=
        SQLITE_OK) {
        *error = "cannot read " + path + ": " + sqlite3_errmsg(db.get());
        return false;
    }
    Statement all(raw);
    auto text = [&](int column) {
        const unsigned char* bytes = sqlite3_column_text(all.get(), column);
        int size = sqlite3_column_bytes(all.get(), column);
        return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    };
    int rc;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
        switch (sqlite3_column_type(all.get(), 1)) {
            case SQLITE_INTEGER: {
                // Only a hand-edited file holds integers outside 32 bits; they read clamped.
                int64_t v = sqlite3_column_int64(all.get(), 1);
                saved.insert_or_assign(text(0), Value(static_cast<int32_t>(std::clamp<int64_t>(
                                                    v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()))));
                break;
            }
            case SQLITE_TEXT:
                saved.insert_or_assign(text(0), Value(text(1)));
                break;
            default:
                break;  // other kinds of value read as absent
        }
    }
    if (rc != SQLITE_DONE) {
        *error = "cannot read " + path + ": " + sqlite3_errmsg(db.get());
        return false;
    }
    return true;
}

const SqliteKeyValueStore::Value* SqliteKeyValueStore::Lookup(std::string_view key) const {
    if (auto it = pending.find(key); it != pending.end())
        return it->second ? &*it->second : nullptr;
    auto it = saved.find(key);
    return it == saved.end() ? nullptr : &it->second;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return Lookup(key) != nullptr;
}

std::optional<int32_t> SqliteKeyValueStore::GetInt(std::string_view key) const {
    const Value* v = Lookup(key);
    if (!v || !std::holds_alternative<int32_t>(*v)) return std::nullopt;
    return std::get<int32_t>(*v);
}

std::optional<std::string> SqliteKeyValueStore::GetText(std::string_view key) const {
    const Value* v = Lookup(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) {
    pending.insert_or_assign(std::string(key), Value(value));
}

void SqliteKeyValueStore::SetText(std::string_view key, std::string_view value) {
    pending.insert_or_assign(std::string(key), Value(std::string(value)));
}

void SqliteKeyValueStore::Remove(std::string_view key) {
    pending.insert_or_assign(std::string(key), std::nullopt);
}

bool SqliteKeyValueStore::WritePending() {
    auto run = [](sqlite3_stmt* statement) {
        ResetOnExit reset{statement};
        return sqlite3_step(statement) == SQLITE_DONE;
    };
    if (!run(begin.get())) return false;
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        BindText(statement, 1, key);
        if (value && std::holds_alternative<int32_t>(*value)) {
            sqlite3_bind_int(statement, 2, std::get<int32_t>(*value));
        } else if (value) {
            BindText(statement, 2, std::get<std::string>(*value));
        }
        if (!run(statement)) return false;
    }
    return run(commit.get());
}

bool SqliteKeyValueStore::Flush() {
    if (pending.empty()) {
        if (!lastGoodCurrent) RefreshLastGood();
        return true;
    }
    if (!WritePending()) {
        std::string why = sqlite3_errmsg(db.get());
        if (!sqlite3_get_autocommit(db.get())) {
            sqlite3_step(rollback.get());
            sqlite3_reset(rollback.get());
        }
        LogError("cannot save the settings to %s: %s", path.c_str(), why.c_str());
        return false;
    }
    for (auto& [key, value] : pending) {
        if (value)
            saved.insert_or_assign(key, std::move(*value));
        else if (auto it = saved.find(key); it != saved.end())
            saved.erase(it);
    }
    pending.clear();
    lastGoodCurrent = false;
    RefreshLastGood();
    return true;
}

void SqliteKeyValueStore::RefreshLastGood() {
    std::string error;
    lastGoodCurrent = CopyDatabase(db.get(), lastGoodPath, &error);
    if (!lastGoodCurrent) LogError("cannot keep the last good settings copy: %s", error.c_str());
}

}  // namespace to
