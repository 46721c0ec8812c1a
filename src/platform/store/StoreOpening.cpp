#include "platform/store/StoreOpening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SystemClock.h"

namespace to {
namespace {

using storefiles::Connection;
using storefiles::Exists;
using storefiles::FolderSync;
using storefiles::OpenExisting;
using Verdict = SettingsFileCheck::Verdict;

constexpr const char* kFileName = "settings.db";
constexpr const char* kLastGoodSuffix = ".last-good";
// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// Every name the store gives a file, after the file's own: its companions and the temporary
// file a whole-file write goes through.
constexpr const char* kNameSuffixes[] = {"", "-journal", "-wal", "-shm", ".tmp"};

std::string Timestamp() {
    LocalDateTime t = SystemClock().Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// A free name beside `path` for keeping it aside, with room for its companions.
std::string AsideName(const std::string& path) {
    const std::string base = path + ".broken-" + Timestamp();
    std::string aside = base;
    for (int n = 2; Exists(aside) || Exists(aside + "-journal"); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

// Renames a failed file, and whatever journal it has, to a timestamped name beside it; the
// journal goes too so that it can never be replayed onto the copy that replaces the file.
bool MoveAside(const std::string& path, std::string* aside, std::string* error) {
    *aside = AsideName(path);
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
    storefiles::SyncDirectory(storefiles::Parent(path));
    return true;
}

// What stands at a name, when it is not a plain file; empty for a plain file or nothing.
std::string SpecialKind(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    return "a device";
}

bool IsEmpty(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// Owner-only, whatever an older version left. O_NOFOLLOW: a link that appeared since the check
// still never has its target's mode changed. A file with more than one name is left as it is:
// its other names would change with it, and they are not ours.
void TightenMode(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) ::fchmod(fd, 0600);
    ::close(fd);
}

SqliteWriter::Progress ProgressOf(const StoreSchema& schema, const RowCheck& rows) {
    SqliteWriter::Progress progress;
    for (const auto& [key, rule] : schema.Rules()) {
        if (rule.neverDecreases) progress.emplace(key, rows.Progress(key));
    }
    return progress;
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
}

std::string Said(const SqliteWriter::Value& value) {
    if (const int32_t* v = std::get_if<int32_t>(&value)) return std::to_string(*v);
    return "'" + std::get<std::string>(value) + "'";
}

}  // namespace

// A file of the store as the check found it.
struct StoreOpening::Candidate {
    std::string path;  // where it is now: its own name, or the name it was moved aside to
    Connection db;
    SettingsFileCheck check;
    bool Ours() const { return check.verdict == Verdict::Ours; }
};

StoreOpening::StoreOpening(const std::string& directoryIn, const StoreSchema& schemaIn,
                           std::string* errorIn)
    : directory(directoryIn), schema(schemaIn), error(errorIn) {}

StoreOpening::~StoreOpening() = default;

bool StoreOpening::Fail(const std::string& line) {
    *error = line;
    return false;
}

bool StoreOpening::PrepareFolder() {
    auto fail = [&](const std::string& what) {
        return Fail("cannot use the settings folder " + directory + ": " + what);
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
    path = directory + (directory.back() == '/' ? "" : "/") + kFileName;
    lastGoodPath = path + kLastGoodSuffix;
    return true;
}

bool StoreOpening::LockFolder(bool* inUse) {
    FolderLock::Failure failure = FolderLock::Failure::Unusable;
    lock = FolderLock::Acquire(directory, error, &failure);
    *inUse = !lock && failure == FolderLock::Failure::InUse;
    return lock != nullptr;
}

// A link would carry the start-up's mode change and every save to whatever it points at.
bool StoreOpening::RefuseLinks() {
    for (const std::string& base : {path, lastGoodPath}) {
        for (const char* suffix : kNameSuffixes) {
            const std::string name = base + suffix;
            struct stat st {};
            if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                return Fail("cannot use " + name + ": it is a symbolic link, not a settings file");
        }
    }
    return true;
}

bool StoreOpening::SetAsideSpecialFiles() {
    for (const std::string& base : {path, lastGoodPath}) {
        // The file itself first: moving it takes its companions along.
        for (const char* suffix : kNameSuffixes) {
            const std::string name = base + suffix;
            const std::string kind = SpecialKind(name);
            if (kind.empty()) continue;
            std::string aside;
            if (*suffix == '\0') {
                if (!MoveAside(name, &aside, error)) return false;
                if (base == path) fileSetAside = true;
            } else {
                aside = AsideName(name);
                if (::rename(name.c_str(), aside.c_str()) != 0)
                    return Fail("cannot move " + name + " aside: " + std::strerror(errno));
            }
            LogWarning("%s is %s, not a settings file; moved it aside to %s", name.c_str(),
                       kind.c_str(), aside.c_str());
        }
    }
    return true;
}

bool StoreOpening::TightenModes() {
    TightenMode(path);
    TightenMode(lastGoodPath);
    return true;
}

bool StoreOpening::CheckFiles() {
    for (auto [which, name] : {std::pair{&file, &path}, std::pair{&lastGood, &lastGoodPath}}) {
        if (!Exists(*name)) continue;
        auto candidate = std::make_unique<Candidate>();
        candidate->path = *name;
        std::string why;
        candidate->db = OpenExisting(*name, &why);
        // SQLite takes an empty file for an empty database; it still has no settings in it.
        if (!candidate->db) {
            candidate->check.verdict = Verdict::Unusable;
            candidate->check.reason = why;
        } else if (IsEmpty(*name)) {
            candidate->check.verdict = Verdict::NotOurs;
            candidate->check.reason = "the file is empty";
        } else {
            candidate->check = SettingsFileCheck::Of(candidate->db.get(), schema);
        }
        *which = std::move(candidate);
    }
    // The copy only matters when it is needed; a file that cannot be checked stops the start.
    if (file && file->check.verdict == Verdict::Unusable)
        return Fail("cannot use " + path + ": " + file->check.reason);
    return true;
}

bool StoreOpening::ChooseSource() {
    std::string damage;
    if (file && !file->Ours()) damage = file->check.reason;
    // A file behind its own last-good copy lost progress somewhere; the copy has it. Its bad
    // rows count as they will be mended.
    if (file && file->Ours() && lastGood && lastGood->Ours()) {
        RowCheck mended = file->check.rows;
        for (const RowCheck::Bad& bad : mended.bad) {
            auto copied = lastGood->check.rows.rows.find(bad.key);
            if (copied != lastGood->check.rows.rows.end()) mended.rows.insert(*copied);
        }
        for (const auto& [key, rule] : schema.Rules()) {
            if (!rule.neverDecreases) continue;
            int32_t now = mended.Progress(key), before = lastGood->check.rows.Progress(key);
            if (now >= before) continue;
            damage = "\"" + key + "\" went back to " + std::to_string(now) + " from " +
                     std::to_string(before) + " in the last good copy";
            break;
        }
    }
    if (file && damage.empty()) {
        db = std::move(file->db);
        rows = std::move(file->check.rows);
        openedAsIs = true;
        return true;
    }
    if (file) {
        file->db.reset();
        std::string aside;
        if (!MoveAside(path, &aside, error)) return false;
        LogWarning("settings file %s is damaged (%s); moved it aside to %s", path.c_str(),
                   damage.c_str(), aside.c_str());
        fileSetAside = true;
        file->path = aside;
    } else if (lastGood && !fileSetAside) {
        LogWarning("settings file %s is missing", path.c_str());
    }
    if (lastGood && !Restore()) return false;
    return db || CreateFresh();
}

bool StoreOpening::Restore() {
    if (lastGood->check.verdict == Verdict::Unusable)
        return Fail("cannot use " + lastGoodPath + ": " + lastGood->check.reason);
    if (lastGood->Ours()) {
        if (!storefiles::CopyDatabase(lastGood->db.get(), path, FolderSync::Wait, error))
            return false;
        LogInfo("restored the settings from the last good copy %s", lastGoodPath.c_str());
        db = OpenExisting(path, error);
        if (!db) return false;
        rows = lastGood->check.rows;
        restored = true;
        return true;
    }
    lastGood->db.reset();
    std::string aside;
    if (!MoveAside(lastGoodPath, &aside, error)) return false;
    LogWarning("last good settings copy %s is damaged too (%s); moved it aside to %s",
               lastGoodPath.c_str(), lastGood->check.reason.c_str(), aside.c_str());
    lastGood->path = aside;
    return true;
}

bool StoreOpening::CreateFresh() {
    // A table of ours with strangers beside it (a planted trigger, say, in the file and its copy
    // alike) still holds the player's rows: they go into the fresh file, the strangers do not.
    const Candidate* rebuilt = nullptr;
    for (const Candidate* c : {file.get(), lastGood.get()}) {
        if (!rebuilt && c && c->check.tableIntact) rebuilt = c;
    }
    if (rebuilt) {
        LogWarning("rebuilt the settings in %s from the settings table of %s alone", path.c_str(),
                   rebuilt->path.c_str());
    } else if (file || fileSetAside) {
        // Only a first start has neither file; anything else means saved progress was lost.
        LogWarning("starting with fresh settings in %s: no usable saved settings were found",
                   path.c_str());
    }
    if (!storefiles::WriteAtomically(
            path,
            [](sqlite3* fresh, std::string* why) {
                return storefiles::Exec(fresh, SettingsFileCheck::CreateTable(), why);
            },
            FolderSync::Wait, error))
        return false;
    db = OpenExisting(path, error);
    rows = rebuilt ? rebuilt->check.rows : RowCheck();
    if (rebuilt) {
        // Written back at once; the file it came from is aside already, so nothing more is kept.
        for (const auto& [key, value] : rows.rows) fixes.emplace(key, value);
        rebuiltFrom = rebuilt->path;
    }
    return db != nullptr;
}

bool StoreOpening::MendRows() {
    if (!rows.bad.empty()) {
        // The source as it was, for whoever wants to see what the bad rows held. A restored
        // copy was read from the last-good file, which the next refresh replaces; a rebuilt
        // file's source is aside already.
        const std::string& original = restored ? lastGoodPath : path;
        const std::string aside = rebuiltFrom.empty() ? AsideName(original) : rebuiltFrom;
        if (rebuiltFrom.empty() && !storefiles::CopyBytes(original, aside, error)) return false;
        // The copy's value for a bad row of the file is the player's own, one flush old at most;
        // only without one does the row take the value the owner gives an absent key.
        const RowCheck* copy =
            !restored && lastGood && lastGood->Ours() ? &lastGood->check.rows : nullptr;
        for (const RowCheck::Bad& bad : rows.bad) {
            const KeyRule* rule = schema.Find(bad.key);
            std::optional<SqliteWriter::Value> value;
            std::string instead = "its default";
            if (auto it = copy ? copy->rows.find(bad.key) : RowCheck::Rows::const_iterator();
                copy && it != copy->rows.end()) {
                value = it->second;
                instead = "the last good copy's " + Said(*value);
            } else if (rule && rule->fallback) {
                value = SqliteWriter::Value(*rule->fallback);
                instead = Said(*value);
            }
            if (value) rows.rows.insert_or_assign(bad.key, *value);
            fixes.insert_or_assign(bad.key, value);
            LogWarning("settings file %s: \"%s\" held %s, not %s; using %s", path.c_str(),
                       bad.key.c_str(), bad.held.c_str(), bad.wanted.c_str(), instead.c_str());
        }
        LogInfo("kept the settings file as it was in %s", aside.c_str());
    }
    if (!rows.converted.empty()) {
        // Saved back at once in their own type, so that the file and its copy read the same.
        for (const std::string& key : rows.converted) fixes.emplace(key, rows.rows.at(key));
        LogWarning("settings file %s held values of another type; converted them exactly: %s",
                   path.c_str(), Joined(rows.converted).c_str());
    }
    return true;
}

bool StoreOpening::StartWriter() {
    // The copy's progress is what a refresh may not go below; a restored copy is the file.
    const bool copyApart = !restored && lastGood && lastGood->Ours();
    writer = std::make_unique<SqliteWriter>(std::move(db), path, lastGoodPath, restored);
    writer->TrackProgress(ProgressOf(schema, rows),
                          ProgressOf(schema, copyApart ? lastGood->check.rows : rows));
    file.reset();
    lastGood.reset();
    if (!writer->Start(error)) return false;
    if (!fixes.empty()) {
        writer->Submit(std::move(fixes));
    } else if (openedAsIs) {
        // A file that just passed its check is the best copy there is; refreshing the last-good
        // copy now keeps it within one flush of the file even when runs keep dying before their
        // first copy was made.
        writer->Submit({});
    }
    return true;
}

}  // namespace to
