// The start-up check of one settings file: whether it is our database at all, and what its rows
// hold against the schema.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/store/RowCheck.h"
#include "platform/store/StoreSchema.h"

namespace to {

struct SettingsFileCheck {
    enum class Verdict {
        Ours,     // our one table and nothing else, whole; its rows may still hold bad values
        NotOurs,  // damaged bytes, another shape, or anything beside our table
        Unusable  // a fault of the machine, not of the file: nothing is decided about it
    };

    Verdict verdict = Verdict::Ours;
    std::string reason;  // in words, when not Ours
    RowCheck rows;       // when Ours, or NotOurs with its table intact
    // NotOurs only for objects beside a whole settings table of ours: its rows can still be
    // taken into a fresh file when there is nothing better.
    bool tableIntact = false;

    // The statement that makes a settings file's one table. A file holding it with other
    // spacing or case is still ours.
    static const char* CreateTable();
    // A hot journal left by a crash is rolled back by the first read here, so a file interrupted
    // mid-flush passes; one whose journal cannot be applied, or makes it worse, fails.
    static SettingsFileCheck Of(sqlite3* db, const StoreSchema& schema);
};

}  // namespace to
