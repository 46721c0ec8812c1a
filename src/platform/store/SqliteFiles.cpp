#include "platform/store/SqliteFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace to::storefiles {
namespace {

// Long enough to outwait someone reading the file with the sqlite3 tool. Only the writer's
// thread and start-up wait on it, never a frame.
constexpr int kBusyTimeoutMs = 5000;

// Settings are the player's own business: owner-only whatever the process umask says. The
// caller removed any file of that name, so one that shows up again is not followed.
bool CreateOwnerOnly(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Connection OpenExisting(const std::string& path, std::string* error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        *error = "cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A settings file is data, never code: whatever a file's schema holds (a trigger, a view, a
    // default) may not call a function with side effects, and the schema itself cannot be
    // rewritten through this connection.
    if (sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK ||
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK) {
        *error = "cannot open " + path + ": " + sqlite3_errmsg(raw);
        return nullptr;
    }
    return db;
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool WriteAtomically(const std::string& path,
                     const std::function<bool(sqlite3*, std::string*)>& fill, FolderSync sync,
                     std::string* error) {
    std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    if (!CreateOwnerOnly(temporary, error)) return false;
    std::string why;
    bool ok = false;
    {
        Connection db = OpenExisting(temporary, &why);
        // No journal file: nothing needs rolling back in a file that has no name yet (and a
        // defensive connection allows no journal at all only in memory). The file is synced at
        // the commit, before the rename makes it visible.
        ok = db && Exec(db.get(), "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=FULL", &why) &&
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
    if (sync == FolderSync::Wait) SyncDirectory(Parent(path));
    return true;
}

bool CopyDatabase(sqlite3* source, const std::string& path, FolderSync sync, std::string* error) {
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
        sync, error);
}

bool CopyBytes(const std::string& from, const std::string& to, std::string* error) {
    auto fail = [&](const std::string& what) {
        *error = "cannot keep a copy of " + from + " as " + to + ": " + what;
        return false;
    };
    // O_NONBLOCK: only a regular file is copied, and opening anything else must not wait.
    int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return fail("not a file");
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        std::string why = std::strerror(errno);
        ::close(in);
        return fail(why);
    }
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
        if (!ok) break;
    }
    std::string why = ok ? "" : std::strerror(errno ? errno : EIO);
    ok = ok && ::fsync(out) == 0;
    if (::close(out) != 0) ok = false;
    ::close(in);
    if (!ok) {
        ::unlink(to.c_str());
        return fail(why.empty() ? std::strerror(errno ? errno : EIO) : why);
    }
    SyncDirectory(Parent(to));
    return true;
}

}  // namespace to::storefiles
