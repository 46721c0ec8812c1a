#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/RowCheck.h"
#include "platform/store/SystemClock.h"

namespace to {
namespace {

using storefiles::Connection;
using storefiles::CopyDatabase;
using storefiles::Exec;
using storefiles::Exists;
using storefiles::FolderSync;
using storefiles::OpenExisting;
using storefiles::Parent;
using storefiles::Statement;
using storefiles::SyncDirectory;
using storefiles::WriteAtomically;

constexpr const char* kFileName = "settings.db";
constexpr const char* kLastGoodSuffix = ".last-good";
// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

bool IsEmpty(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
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

// A link in place of a settings file would carry the start-up's mode change and every save to
// whatever it points at, so it is refused, and left as it is for the player to look at.
bool RefuseLinks(const std::string& path, std::string* error) {
    for (const std::string& name : {path, path + kLastGoodSuffix, path + "-journal"}) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            *error = "cannot use " + name + ": it is a symbolic link, not a settings file";
            return false;
        }
    }
    return true;
}

// Files from an older version may be more open than they should be. O_NOFOLLOW: a link that
// appeared since the check still never has its target's mode changed.
void TightenMode(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, 0600);
    ::close(fd);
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

enum class Verdict { Good, Damaged, Unusable };
struct Inspection {
    Verdict verdict = Verdict::Good;
    std::string reason;
};

// Only a fault of the machine, not of the bytes, makes a file unusable: refusing to start over
// damaged bytes (a header SQLite cannot read says "unsupported file format", a plain error) would
// keep the player out of the game for good, where moving the file aside keeps both.
Inspection Failure(sqlite3* db, int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return {Verdict::Unusable, sqlite3_errmsg(db)};
        default:
            return {Verdict::Damaged, sqlite3_errmsg(db)};
    }
}

// The start-up check. A hot journal left by a crash is rolled back by the first read here, so a
// file interrupted mid-flush passes; one whose journal cannot be applied, or makes it worse, fails.
Inspection Inspect(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    // The full check, not the quick one: only it compares the key index with the rows, and a
    // row whose key no longer matches its index entry takes writes that never read back. The
    // file is a few pages, so the difference costs nothing.
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
    Statement check(raw);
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
    Statement columns(raw);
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
    if (sqlite3_db_readonly(db, "main") == 1) {
        // A file we may write that SQLite still opens read-only says so in its header (a write
        // version from no release): damage, not a fault of the machine.
        const char* file = sqlite3_db_filename(db, "main");
        if (file && *file && ::access(file, W_OK) == 0)
            return {Verdict::Damaged, "its header allows reading only"};
        return {Verdict::Unusable, "the file is read-only"};
    }
    return {};
}

bool CreateFresh(const std::string& path, std::string* error) {
    return WriteAtomically(
        path,
        [](sqlite3* db, std::string* why) {
            return Exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                        why);
        },
        FolderSync::Wait, error);
}

// The whole start-up check of one file: its structure, then its rows against the schema.
Inspection InspectWithRows(sqlite3* db, const StoreSchema& schema, RowCheck* rows) {
    Inspection inspection = Inspect(db);
    if (inspection.verdict != Verdict::Good) return inspection;
    std::string why;
    if (!RowCheck::Read(db, schema, rows, &why)) return {Verdict::Unusable, why};
    if (!rows->damage.empty()) return {Verdict::Damaged, rows->damage};
    return {};
}

bool TracksProgress(const StoreSchema& schema) {
    const auto& rules = schema.Rules();
    return std::any_of(rules.begin(), rules.end(),
                       [](const auto& entry) { return entry.second.neverDecreases; });
}

SqliteWriter::Progress ProgressOf(const StoreSchema& schema, const RowCheck& rows) {
    SqliteWriter::Progress progress;
    for (const auto& [key, rule] : schema.Rules()) {
        if (rule.neverDecreases) progress.emplace(key, rows.Progress(key));
    }
    return progress;
}

// The last-good copy's rows, when it is whole and fits the schema.
std::optional<RowCheck> ReadLastGood(const std::string& path, const StoreSchema& schema) {
    std::string ignored;
    Connection copy = OpenExisting(path, &ignored);
    RowCheck rows;
    if (!copy || InspectWithRows(copy.get(), schema, &rows).verdict != Verdict::Good)
        return std::nullopt;
    return rows;
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory,
                                                               std::string* error,
                                                               OpenFailure* failure) {
    return Open(directory, StoreSchema(), error, failure);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory,
                                                               const StoreSchema& schema,
                                                               std::string* error,
                                                               OpenFailure* failure) {
    OpenFailure ignored;
    if (!failure) failure = &ignored;
    *failure = OpenFailure::Unusable;
    if (!MakeDirectories(directory, error)) return nullptr;
    // Taken before anything in the folder is read or changed: whoever holds it may be writing.
    FolderLock::Failure lockFailure = FolderLock::Failure::Unusable;
    std::unique_ptr<FolderLock> lock = FolderLock::Acquire(directory, error, &lockFailure);
    if (!lock) {
        if (lockFailure == FolderLock::Failure::InUse) *failure = OpenFailure::InUse;
        return nullptr;
    }
    std::string path = directory + (directory.back() == '/' ? "" : "/") + kFileName;
    std::string lastGoodPath = path + kLastGoodSuffix;
    if (!RefuseLinks(path, error)) return nullptr;
    TightenMode(path);
    TightenMode(lastGoodPath);

    Connection db;
    RowCheck rows;  // of the file the store goes on with
    std::optional<RowCheck> lastGoodRows;
    bool hadFile = Exists(path);
    bool openedAsIs = false;
    if (hadFile) {
        db = OpenExisting(path, error);
        if (!db) return nullptr;
        // SQLite takes an empty file for an empty database; it still has no settings in it.
        Inspection inspection = IsEmpty(path) ? Inspection{Verdict::Damaged, "the file is empty"}
                                              : InspectWithRows(db.get(), schema, &rows);
        // A file behind its own last-good copy lost progress somewhere; the copy has it.
        if (inspection.verdict == Verdict::Good && TracksProgress(schema)) {
            lastGoodRows = ReadLastGood(lastGoodPath, schema);
            for (const auto& [key, rule] : schema.Rules()) {
                if (!lastGoodRows || !rule.neverDecreases) continue;
                int32_t now = rows.Progress(key), before = lastGoodRows->Progress(key);
                if (now >= before) continue;
                inspection = {Verdict::Damaged,
                              "\"" + key + "\" went back to " + std::to_string(now) + " from " +
                                  std::to_string(before) + " in the last good copy"};
                break;
            }
        }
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
        Connection copy = OpenExisting(lastGoodPath, error);
        if (!copy) return nullptr;
        Inspection inspection = InspectWithRows(copy.get(), schema, &rows);
        if (inspection.verdict == Verdict::Unusable) {
            *error = "cannot use " + lastGoodPath + ": " + inspection.reason;
            return nullptr;
        }
        if (inspection.verdict == Verdict::Good) {
            if (!CopyDatabase(copy.get(), path, FolderSync::Wait, error)) return nullptr;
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
        rows = RowCheck();
    }

    auto writer =
        std::make_unique<SqliteWriter>(std::move(db), path, lastGoodPath, lastGoodCurrent);
    writer->TrackProgress(ProgressOf(schema, rows),
                          ProgressOf(schema, lastGoodRows ? *lastGoodRows : rows));
    if (!writer->Start(error)) return nullptr;
    if (!rows.converted.empty()) {
        // Saved back at once in their own type, so that the file and its copy read the same.
        SqliteWriter::Batch fixes;
        for (const std::string& key : rows.converted) fixes.emplace(key, rows.rows.at(key));
        LogWarning("settings file %s held values of another type; converted them exactly: %s",
                   path.c_str(), Joined(rows.converted).c_str());
        writer->Submit(std::move(fixes));
    } else if (openedAsIs) {
        // A file that just passed its check is the best copy there is; refreshing the last-good
        // copy now keeps it within one flush of the file even when runs keep dying before their
        // first copy was made.
        writer->Submit({});
    }
    return std::make_unique<SqliteKeyValueStore>(Key(), std::move(lock), std::move(writer),
                                                 std::move(path), std::move(lastGoodPath),
                                                 std::move(rows.rows));
}

SqliteKeyValueStore::SqliteKeyValueStore(Key, std::unique_ptr<FolderLock> lockIn,
                                         std::unique_ptr<SqliteWriter> writerIn, std::string pathIn,
                                         std::string lastGoodPathIn, Rows rowsIn)
    : lock(std::move(lockIn)),
      writer(std::move(writerIn)),
      path(std::move(pathIn)),
      lastGoodPath(std::move(lastGoodPathIn)),
      rows(std::move(rowsIn)) {}

// The writer finishes what was flushed; unflushed writes only ever lived in `pending`.
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

const SqliteKeyValueStore::Value* SqliteKeyValueStore::Lookup(std::string_view key) const {
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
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
    rows.insert_or_assign(std::string(key), Value(value));
    pending.insert_or_assign(std::string(key), Value(value));
}

void SqliteKeyValueStore::SetText(std::string_view key, std::string_view value) {
    rows.insert_or_assign(std::string(key), Value(std::string(value)));
    pending.insert_or_assign(std::string(key), Value(std::string(value)));
}

void SqliteKeyValueStore::Remove(std::string_view key) {
    if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
    pending.insert_or_assign(std::string(key), std::nullopt);
}

bool SqliteKeyValueStore::Flush() {
    bool healthy = !writer->Failing();
    writer->Submit(std::move(pending));
    pending.clear();
    return healthy;
}

bool SqliteKeyValueStore::WaitForWriter() {
    return writer->WaitUntilIdle();
}

}  // namespace to
