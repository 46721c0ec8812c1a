#include "platform/store/SettingsFileCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/store/SqliteFiles.h"

namespace to {
namespace {

using Verdict = SettingsFileCheck::Verdict;
using storefiles::Statement;

SettingsFileCheck Result(Verdict verdict, std::string reason) {
    SettingsFileCheck check;
    check.verdict = verdict;
    check.reason = std::move(reason);
    return check;
}

// Only a fault of the machine, not of the bytes, makes a file unusable: refusing to start over
// damaged bytes (a header SQLite cannot read says "unsupported file format", a plain error) would
// keep the player out of the game for good, where moving the file aside keeps both.
SettingsFileCheck Failure(sqlite3* db, int rc) {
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
            return Result(Verdict::Unusable, sqlite3_errmsg(db));
        default:
            return Result(Verdict::NotOurs, sqlite3_errmsg(db));
    }
}

std::string Folded(const char* sql) {
    std::string folded;
    for (const char* c = sql; c && *c; ++c) {
        if (!std::isspace(static_cast<unsigned char>(*c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return folded;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A settings file holds our one table and the index SQLite makes for its key, and nothing else:
// a trigger would run on every save (deleting rows, say) and travel into the last-good copy with
// it, and a view, an index or another table is no part of what the game saves. None of them is
// ever made by the game, so any of them is damage.
SettingsFileCheck CheckSchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1, &raw,
                                nullptr);
    Statement objects(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    bool table = false;
    std::string stranger;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string type = Text(raw, 0), name = Text(raw, 1), of = Text(raw, 2);
        const bool sqlNull = sqlite3_column_type(raw, 3) == SQLITE_NULL;
        if (type == "table" && name == "settings") {
            if (Folded(Text(raw, 3).c_str()) != Folded(SettingsFileCheck::CreateTable()))
                return Result(Verdict::NotOurs, "its settings table is of another shape");
            table = true;
        } else if (type == "index" && name == "sqlite_autoindex_settings_1" && of == "settings" &&
                   sqlNull) {
            continue;
        } else if (stranger.empty()) {
            const std::string what = type == "table"   ? "another table"
                                     : type == "index" ? "an index"
                                                       : "a " + type;
            stranger = what + " \"" + name + "\"";
        }
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (!table) return Result(Verdict::NotOurs, "it has no settings table");
    if (!stranger.empty()) {
        SettingsFileCheck check = Result(Verdict::NotOurs, "it holds " + stranger);
        check.tableIntact = true;
        return check;
    }
    return {};
}

SettingsFileCheck CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    // The full check, not the quick one: only it compares the key index with the rows, and a
    // row whose key no longer matches its index entry takes writes that never read back. The
    // file is a few pages, so the difference costs nothing.
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return Failure(db, rc);
    std::string result = Text(raw, 0);
    if (result == "ok") return {};
    // The report spans lines; the log wants one, and its first finding is enough.
    const std::string banner = "*** in database main ***\n";
    if (result.starts_with(banner)) result.erase(0, banner.size());
    return Result(Verdict::NotOurs, "integrity check: " + result.substr(0, result.find('\n')));
}

SettingsFileCheck CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") != 1) return {};
    // A file we may write that SQLite still opens read-only says so in its header (a write
    // version from no release): damage, not a fault of the machine.
    const char* file = sqlite3_db_filename(db, "main");
    if (file && *file && ::access(file, W_OK) == 0)
        return Result(Verdict::NotOurs, "its header allows reading only");
    return Result(Verdict::Unusable, "the file is read-only");
}

}  // namespace

const char* SettingsFileCheck::CreateTable() {
    return "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
}

SettingsFileCheck SettingsFileCheck::Of(sqlite3* db, const StoreSchema& schema) {
    SettingsFileCheck check = CheckSchema(db);
    // Objects beside our table make the file damage, but reading the table runs none of them
    // (the connection trusts no schema), so its rows are still worth checking and keeping.
    if (check.verdict != Verdict::Ours && !check.tableIntact) return check;
    for (SettingsFileCheck (*step)(sqlite3*) : {CheckIntegrity, CheckWritable}) {
        SettingsFileCheck next = step(db);
        if (next.verdict != Verdict::Ours) return next;
    }
    std::string why;
    if (!RowCheck::Read(db, schema, &check.rows, &why)) return Result(Verdict::Unusable, why);
    return check;
}

}  // namespace to
