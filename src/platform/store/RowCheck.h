// The rows of a settings file read against a schema: what they hold once every value that
// converts exactly is converted, which keys that took, and the rows that fit no way.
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
    // Rows that fit their rule no way; they are not in `rows`.
    struct Bad {
        std::string key;
        std::string held;    // what the row holds, in words
        std::string wanted;  // what its rule takes, in words
    };
    std::vector<Bad> bad;

    // Reads every row of db's settings table; false, with one line in *error, when it cannot.
    static bool Read(sqlite3* db, const StoreSchema& schema, RowCheck* out, std::string* error);
    // The integer a key holds, 0 when absent: how progress that only grows is compared.
    int32_t Progress(const std::string& key) const;
};

}  // namespace to
