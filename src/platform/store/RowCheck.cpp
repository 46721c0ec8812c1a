/*
 * Turns the settings table into typed rows in memory and sorts out what does not fit. Read copies
 * each value into a Cell, then sends it through Fit when the schema has a rule for its key and
 * through Unruled when it has none. Values that fit land in `rows`, with the key also listed in
 * `converted` if the stored type was another one; a value its rule refuses goes to `bad` in words.
 * SettingsFileCheck::Of runs this after its schema and integrity checks.
 */
#include "platform/store/RowCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace to {
namespace {

using Value = SqliteWriter::Value;

// What one row holds, as SQLite stored it.
struct Cell {
    // Decides which of the members below counts; the others keep their defaults.
    int type = SQLITE_NULL;
    int64_t integer = 0;
    double real = 0;
    std::string bytes;  // of a text or a blob
};

Cell ReadCell(sqlite3_stmt* statement, int column) {
    Cell cell;
    // Asked for first: fetching a column in another form may convert it, and SQLite leaves the
    // reported type undefined after that.
    cell.type = sqlite3_column_type(statement, column);
    if (cell.type == SQLITE_INTEGER) cell.integer = sqlite3_column_int64(statement, column);
    if (cell.type == SQLITE_FLOAT) cell.real = sqlite3_column_double(statement, column);
    if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) {
        const void* data = cell.type == SQLITE_TEXT ? sqlite3_column_text(statement, column)
                                                    : sqlite3_column_blob(statement, column);
        // Asked for after the pointer, so that it counts the bytes of the form just fetched. An
        // empty blob comes back as a null pointer and leaves `bytes` empty.
        int size = sqlite3_column_bytes(statement, column);
        if (data) cell.bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
    }
    return cell;
}

// Only the integer's own decimal text converts: no sign, space, leading zero or fraction that
// a reading would have to guess about.
std::optional<int64_t> ExactInteger(const Cell& cell) {
    if (cell.type == SQLITE_FLOAT) {
        // Just under 2^63 (about 9.223e18), so the cast below cannot overflow. 7.0 gives 7, while
        // 7.5, infinity and 1e19 give nothing.
        constexpr double limit = 9.2e18;
        if (!std::isfinite(cell.real) || std::trunc(cell.real) != cell.real ||
            std::fabs(cell.real) > limit)
            return std::nullopt;
        return static_cast<int64_t>(cell.real);
    }
    const std::string& text = cell.bytes;
    int64_t v = 0;
    // from_chars accepts leading zeros and stops at the first character it cannot use, so the
    // number is printed back and compared: "-5" passes, "007" parses as 7 and fails, "12x" ends
    // early, and an empty text is an error.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || std::to_string(v) != text)
        return std::nullopt;
    return v;
}

bool Printable(const std::string& bytes) {
    // Bytes from 0x80 up fail whether char is signed or not, being either negative or above 0x7e.
    // An empty string passes.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::string Describe(const Cell& cell) {
    switch (cell.type) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(cell.integer);
        case SQLITE_FLOAT: {
            char text[64];
            std::snprintf(text, sizeof text, "the real number %.17g", cell.real);
            return text;
        }
        case SQLITE_TEXT:
            // Quoting stops at 40 printable bytes, which keeps line breaks and long values out of
            // the message; a text of 41 bytes is told by its size.
            if (cell.bytes.size() <= 40 && Printable(cell.bytes))
                return "the text '" + cell.bytes + "'";
            return "a text of " + std::to_string(cell.bytes.size()) + " bytes";
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(cell.bytes.size()) + " bytes";
        default:
            return "no value";
    }
}

// The value a known key takes from its cell; nullopt when it does not fit its rule. *converted
// says that the stored type was another one.
std::optional<Value> Fit(const KeyRule& rule, const Cell& cell, bool* converted) {
    *converted = false;
    if (rule.kind == KeyRule::Kind::Text) {
        if (cell.type == SQLITE_TEXT) return Value(cell.bytes);
        // A date or a name saved as bytes reads the same as the text; anything else is a guess.
        if (cell.type != SQLITE_BLOB || !Printable(cell.bytes)) return std::nullopt;
        *converted = true;
        return Value(cell.bytes);
    }
    std::optional<int64_t> v;
    if (cell.type == SQLITE_INTEGER) {
        v = cell.integer;
    } else if (cell.type == SQLITE_FLOAT || cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) {
        v = ExactInteger(cell);
        *converted = true;
    }
    // The range is tested in 64 bits before the narrowing, so under a maximum of 100 a stored
    // 5000000000 is refused, not wrapped. NULL never sets `v` and is refused here too.
    if (!v || *v < rule.min || *v > rule.max) return std::nullopt;
    return Value(static_cast<int32_t>(*v));
}

// Keys no rule speaks for keep what older versions read from them: integers (clamped to 32
// bits) and texts; other values read as absent.
std::optional<Value> Unruled(const Cell& cell) {
    if (cell.type == SQLITE_INTEGER) {
        // Clamped before the cast: 3000000000 reads as 2147483647.
        return Value(static_cast<int32_t>(
            std::clamp<int64_t>(cell.integer, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max())));
    }
    if (cell.type == SQLITE_TEXT) return Value(cell.bytes);
    return std::nullopt;
}

}  // namespace

bool RowCheck::Read(sqlite3* db, const StoreSchema& schema, RowCheck* out, std::string* error) {
    *out = RowCheck();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &raw, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    storefiles::Statement all(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* bytes = sqlite3_column_text(raw, 0);
        std::string key(reinterpret_cast<const char*>(bytes),
                        static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
        Cell cell = ReadCell(raw, 1);
        const KeyRule* rule = schema.Find(key);
        if (!rule) {
            // A value that Unruled drops leaves no trace in `bad`.
            if (auto v = Unruled(cell)) out->rows.insert_or_assign(std::move(key), std::move(*v));
            continue;
        }
        bool converted = false;
        std::optional<Value> v = Fit(*rule, cell, &converted);
        if (!v) {
            out->bad.push_back({key, Describe(cell),
                                rule->kind == KeyRule::Kind::Text
                                    ? std::string("a text")
                                    : "an integer in " + std::to_string(rule->min) + ".." +
                                          std::to_string(rule->max)});
            continue;
        }
        // Copies the key, so it has to come before the move below empties it.
        if (converted) out->converted.push_back(key);
        out->rows.insert_or_assign(std::move(key), std::move(*v));
    }
    // Any end but SQLITE_DONE means that some rows may not have been seen, so the caller must not
    // use what `out` has gathered.
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

int32_t RowCheck::Progress(const std::string& key) const {
    auto it = rows.find(key);
    // A text under the key counts as 0 as well.
    if (it == rows.end() || !std::holds_alternative<int32_t>(it->second)) return 0;
    return std::get<int32_t>(it->second);
}

}  // namespace to
