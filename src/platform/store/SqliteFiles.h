// File-level helpers of the settings store: connections, whole-file writes and copies.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace to::storefiles {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Whether anything, a link included, has this name.
bool Exists(const std::string& path);
std::string Parent(const std::string& path);
// A rename or a new file is only durable once its folder is synced.
void SyncDirectory(const std::string& directory);

// Opens an existing file read-write; never creates one (creation always goes through
// WriteAtomically so that a half-made file never carries the real name). The connection never
// trusts the file's schema: nothing in it can run code.
Connection OpenExisting(const std::string& path, std::string* error);
bool Exec(sqlite3* db, const char* sql, std::string* error);

// Whether a rename into place must be durable before the write counts as done. A spare copy
// can do without: losing the rename to a power cut leaves the previous copy, which is whole.
enum class FolderSync { Wait, Skip };

// Builds a database under a temporary name and renames it into place once complete and synced,
// so the real name only ever holds a whole file, also when the process dies halfway.
bool WriteAtomically(const std::string& path,
                     const std::function<bool(sqlite3*, std::string*)>& fill, FolderSync sync,
                     std::string* error);
// A byte-for-byte copy of a regular file under a new name (owner-only, never over an existing
// one): how a file is kept as it was for inspection while the store mends it.
bool CopyBytes(const std::string& from, const std::string& to, std::string* error);
// The copy goes through SQLite's backup, which reads a consistent snapshot of the source.
bool CopyDatabase(sqlite3* source, const std::string& path, FolderSync sync, std::string* error);

}  // namespace to::storefiles
