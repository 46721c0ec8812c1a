/*
 * Serves settings from memory and passes changes on to a writer. Open takes a StoreOpening through
 * its steps and moves the resulting lock, writer, paths and rows into the store. From then on the
 * getters look in `rows`, while each change goes both there and into `pending`, which Flush hands
 * over. Nothing here guards the two maps, so calls that change them must not overlap with other
 * calls.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include "platform/store/StoreOpening.h"

namespace to {

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory,
                                                               std::string* error,
                                                               OpenFailure* failure) {
    return Open(directory, StoreSchema(), error, failure);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& directory,
                                                               const StoreSchema& schema,
                                                               std::string* error,
                                                               OpenFailure* failure) {
    StoreOpening opening(directory, schema, error);
    bool inUse = false;
    // The chain stops at the first step that fails, and the order matters: the folder is locked
    // before its files are checked or mended, and the writer starts on rows already mended.
    const bool opened = opening.PrepareFolder() && opening.LockFolder(&inUse) &&
                        opening.RefuseLinks() && opening.SetAsideSpecialFiles() &&
                        opening.TightenModes() && opening.CheckFiles() && opening.ChooseSource() &&
                        opening.MendRows() && opening.StartWriter();
    // Also set when opening succeeds, so it means something only beside a nullptr result.
    if (failure) *failure = inUse ? OpenFailure::InUse : OpenFailure::Unusable;
    if (!opened) return nullptr;
    return std::make_unique<SqliteKeyValueStore>(
        Key(), std::move(opening.lock), std::move(opening.writer), std::move(opening.path),
        std::move(opening.lastGoodPath), std::move(opening.rows.rows));
}

SqliteKeyValueStore::SqliteKeyValueStore(Key, std::unique_ptr<FolderLock> lockIn,
                                         std::unique_ptr<SqliteWriter> writerIn, std::string pathIn,
                                         std::string lastGoodPathIn, Rows rowsIn)
    : lock(std::move(lockIn)),
      writer(std::move(writerIn)),
      path(std::move(pathIn)),
      lastGoodPath(std::move(lastGoodPathIn)),
      rows(std::move(rowsIn)) {}

// The writer finishes what was flushed; unflushed writes only ever lived in `pending`.
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

const SqliteKeyValueStore::Value* SqliteKeyValueStore::Lookup(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string. The pointer
    // returned stays good until that key is removed.
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return Lookup(key) != nullptr;
}

std::optional<int32_t> SqliteKeyValueStore::GetInt(std::string_view key) const {
    const Value* v = Lookup(key);
    // A key holding a text reads as absent here, though HasKey says true.
    if (!v || !std::holds_alternative<int32_t>(*v)) return std::nullopt;
    return std::get<int32_t>(*v);
}

std::optional<std::string> SqliteKeyValueStore::GetText(std::string_view key) const {
    const Value* v = Lookup(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) {
    rows.insert_or_assign(std::string(key), Value(value));
    // A later write to the same key replaces the earlier one: 5 and then 7 before a Flush leaves
    // just 7 to save.
    pending.insert_or_assign(std::string(key), Value(value));
}

void SqliteKeyValueStore::SetText(std::string_view key, std::string_view value) {
    rows.insert_or_assign(std::string(key), Value(std::string(value)));
    pending.insert_or_assign(std::string(key), Value(std::string(value)));
}

void SqliteKeyValueStore::Remove(std::string_view key) {
    if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
    // Marked even when `rows` has no such key; the mark also replaces an unflushed write, and a
    // later Set replaces the mark.
    pending.insert_or_assign(std::string(key), std::nullopt);
}

bool SqliteKeyValueStore::Flush() {
    // Asked before the hand-over, so the answer speaks of earlier commits and not of this batch.
    bool healthy = !writer->Failing();
    writer->Submit(std::move(pending));
    // A moved-from container may hold anything, so it is emptied explicitly before new writes
    // gather in it.
    pending.clear();
    return healthy;
}

bool SqliteKeyValueStore::KeepsOut(const std::string& output, std::string* error) const {
    return lock->KeepsOut(output, error);
}

bool SqliteKeyValueStore::WaitForWriter() {
    // Writes still in `pending` are not covered; call Flush first to include them.
    return writer->WaitUntilIdle();
}

}  // namespace to
