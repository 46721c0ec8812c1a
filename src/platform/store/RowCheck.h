// The rows of a settings file read against a schema: what they hold once every value that
// converts exactly is converted, which keys that took, and the first row that fits no way.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "platform/store/SqliteWriter.h"
#include "platform/store/StoreSchema.h"

namespace to {

struct RowCheck {
    using Rows = std::map<std::string, SqliteWriter::Value, std::less<>>;

    Rows rows;
    // Keys whose stored value was of another type and was converted without loss.
    std::vector<std::string> converted;
    // Empty when every known row fits its rule; else the first that does not, in words.
    std::string damage;

    // Reads every row of db's settings table; false, with one line in *error, when it cannot.
    static bool Read(sqlite3* db, const StoreSchema& schema, RowCheck* out, std::string* error);
    // The integer a key holds, 0 when absent: how progress that only grows is compared.
    int32_t Progress(const std::string& key) const;
};

}  // namespace to
