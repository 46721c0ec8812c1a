// The settings store on disk: one SQLite file, checked at start-up and backed by a last-good copy.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace to {

// Keeps `settings.db` in one folder, with `settings.db.last-good` beside it. The saved rows are
// read once when the store opens and kept in memory, so reads (which come every frame) never touch
// the file. Writes wait in memory until Flush writes them all in one transaction, so a write is
// readable at once, and an abrupt end of the process loses exactly the writes since the last Flush.
// Destroying the store discards those writes; whoever owns it flushes on a clean quit.
//
// A file that fails the start-up check is renamed to `settings.db.broken-YYYYMMDD-HHMMSS` (never
// deleted) and the last-good copy takes its place; only without a usable copy does the store
// start empty, and it logs a warning saying so.
class SqliteKeyValueStore final : public KeyValueStore {
  public:
    // Opens, and creates on first use, `directory/settings.db`; the folder is created when
    // missing. nullptr, with one line in *error, when the folder or the file cannot be used at
    // all (not when the file is merely damaged: that is recovered as above).
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& directory,
                                                     std::string* error);
    // Only Open can make the key, so every store has passed the start-up check.
    class Key {
        friend class SqliteKeyValueStore;
        Key() = default;
    };
    struct ConnectionDeleter {
        void operator()(sqlite3* db) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;
    SqliteKeyValueStore(Key, std::string path, std::string lastGoodPath, Connection db);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    // An integer outside the 32-bit range (only a hand-edited file has one) reads clamped.
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key) const override;
    using KeyValueStore::GetInt;
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    // Writes the waiting changes in one durable commit, then refreshes the last-good copy. On
    // failure the changes keep waiting (still readable) for the next Flush.
    bool Flush() override;

    const std::string& Path() const { return path; }
    const std::string& LastGoodPath() const { return lastGoodPath; }

  private:
    using Value = std::variant<int32_t, std::string>;
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool Prepare(std::string* error);
    // Reads every saved row into `saved`.
    bool LoadSaved(std::string* error);
    // The value a read sees: a waiting write first, else the saved row; null when absent.
    const Value* Lookup(std::string_view key) const;
    bool WritePending();
    void RefreshLastGood();

    std::string path;
    std::string lastGoodPath;
    Connection db;
    Statement upsert;
    Statement remove;
    Statement begin;
    Statement commit;
    Statement rollback;
    // Writes since the last successful Flush; nullopt marks a removed key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    // The rows as the file holds them (after the last successful Flush).
    std::map<std::string, Value, std::less<>> saved;
    bool lastGoodCurrent = false;
};

}  // namespace to
