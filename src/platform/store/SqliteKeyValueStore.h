// The settings store on disk: one SQLite file, checked at start-up and backed by a last-good copy.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/store/FolderLock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteWriter.h"
#include "platform/store/StoreSchema.h"

namespace to {

// Keeps `settings.db` in one folder, with `settings.db.last-good` beside it, and locks the folder
// for as long as it lives. The saved rows are read once when the store opens and kept in memory,
// so reads (which come every frame) never touch the file. Writes wait in memory until Flush hands
// them to the writer's thread, which commits them in one transaction and then refreshes the
// last-good copy; the frame never waits for the disk. A write is readable at once; an abrupt end
// of the process loses the writes that the writer had not committed yet, never part of a flush.
// Destroying the store waits for the writer to finish what was flushed and discards the rest;
// whoever owns it flushes on a clean quit.
//
// A file that is not our database at all (damaged bytes, another shape, anything beside our one
// table, something other than a plain file) is renamed to `settings.db.broken-YYYYMMDD-HHMMSS`
// (never deleted) and the last-good copy takes its place; only without a usable copy does the
// store start empty, and it logs a warning saying so, unless a file's one fault was what stood
// beside a whole table of ours: that table's rows then fill the fresh file. A bad row costs that
// row only.
class SqliteKeyValueStore final : public KeyValueStore {
  public:
    using Value = SqliteWriter::Value;
    using Rows = std::map<std::string, Value, std::less<>>;
    enum class OpenFailure { Unusable, InUse };

    // Opens, and creates on first use, `directory/settings.db`; the folder is created when
    // missing. nullptr, with one line in *error, when the folder or the file cannot be used at
    // all (not when the file is merely damaged: that is recovered as above), when a settings
    // file is a symbolic link, or when another store holds the folder (OpenFailure::InUse).
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& directory,
                                                     std::string* error,
                                                     OpenFailure* failure = nullptr);
    // The same, checking every row of a key the schema knows against its rule: a value of
    // another type that converts exactly is converted and saved back, with one warning. A row
    // that fits no way takes the last-good copy's value for it, else its rule's fallback, else
    // goes, with one warning naming it, and the file as it was is kept aside; every other row
    // stays. Progress behind the last-good copy is damage like a broken file.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& directory,
                                                     const StoreSchema& schema, std::string* error,
                                                     OpenFailure* failure = nullptr);
    // Only Open can make the key, so every store has passed the start-up check.
    class Key {
        friend class SqliteKeyValueStore;
        Key() = default;
    };
    SqliteKeyValueStore(Key, std::unique_ptr<FolderLock> lock, std::unique_ptr<SqliteWriter> writer,
                        std::string path, std::string lastGoodPath, Rows rows);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    // An integer outside the 32-bit range under a key the schema does not know (only a
    // hand-edited file has one) reads clamped.
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key) const override;
    using KeyValueStore::GetInt;
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    // Hands the writes since the last Flush to the writer and returns at once. False when the
    // writer's last commit failed; those writes are then retried, under these, by this flush.
    bool Flush() override;
    // Waits until everything flushed so far has been tried; true when all of it is durable.
    bool WaitForWriter();

    // False with one line in *error when `output` would be written into the store's folder.
    bool KeepsOut(const std::string& output, std::string* error) const;
    const std::string& Path() const { return path; }
    const std::string& LastGoodPath() const { return lastGoodPath; }

  private:
    const Value* Lookup(std::string_view key) const;

    // Declared first so that it is let go of last, after the writer has closed the file.
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<SqliteWriter> writer;
    std::string path;
    std::string lastGoodPath;
    // What reads see: the saved rows with every write since made on top.
    Rows rows;
    // Writes since the last Flush; nullopt marks a removed key.
    SqliteWriter::Batch pending;
};

}  // namespace to
