#include "platform/store/SqliteWriter.h"

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace to {
namespace {

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL, not as "".
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves a statement reset however the caller returns, so that no statement keeps the file
// locked.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

bool Step(sqlite3_stmt* statement) {
    ResetOnExit reset{statement};
    return sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace

SqliteWriter::SqliteWriter(storefiles::Connection dbIn, std::string pathIn,
                           std::string lastGoodPathIn, bool lastGoodCurrentIn)
    : db(std::move(dbIn)),
      path(std::move(pathIn)),
      lastGoodPath(std::move(lastGoodPathIn)),
      lastGoodCurrent(lastGoodCurrentIn) {}

SqliteWriter::~SqliteWriter() {
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SqliteWriter::TrackProgress(Progress file, Progress copy) {
    inFile = std::move(file);
    inCopy = std::move(copy);
}

bool SqliteWriter::Start(std::string* error) {
    // A rollback journal, deleted at each commit, keeps the whole saved state in the one file
    // between flushes: nothing waits in a side file to be replayed, moving a bad file aside moves
    // everything, and `sqlite3 settings.db` shows exactly what was saved. The journal makes each
    // commit atomic. FULL syncs journal and file before the commit point; EXTRA also syncs the
    // folder after the journal is unlinked, which is the commit point in this mode, so a power
    // cut after a commit cannot bring the journal back and undo it. These are the syncs a
    // durable commit needs and no more; they are paid on this thread, never by a frame.
    std::string why;
    if (!storefiles::Exec(db.get(), "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA", &why)) {
        *error = "cannot set up " + path + ": " + why;
        return false;
    }
    struct Wanted {
        storefiles::Statement* statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&upsert,
         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&remove, "DELETE FROM settings WHERE key = ?1"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const Wanted& w : wanted) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            *error = "cannot use " + path + ": " + sqlite3_errmsg(db.get());
            return false;
        }
        w.statement->reset(raw);
    }
#ifndef __EMSCRIPTEN__
    thread = std::thread([this] { Run(); });
#endif
    return true;
}

void SqliteWriter::Submit(Batch batch) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Moves the nodes of waiting writes that the new batch does not replace; no copies.
        batch.merge(queued);
        queued = std::move(batch);
        requested = true;
    }
#ifdef __EMSCRIPTEN__
    // A page has one thread, and its file system is memory: the commit costs no wait for a disk,
    // and the page then copies the saved files to the browser's storage in the background.
    std::unique_lock<std::mutex> lock(mutex);
    Turn(lock);
    lock.unlock();
    EM_ASM({
        if (Module.savesWritten) Module.savesWritten();
    });
#else
    wake.notify_one();
#endif
}

bool SqliteWriter::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return !requested && !busy; });
    return !failing;
}

bool SqliteWriter::Failing() const {
    std::lock_guard<std::mutex> lock(mutex);
    return failing;
}

void SqliteWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return requested || stopping; });
        if (!requested) break;
        Turn(lock);
    }
}

void SqliteWriter::Turn(std::unique_lock<std::mutex>& lock) {
    Batch batch = std::move(queued);
    queued.clear();
    requested = false;
    busy = true;
    lock.unlock();

    bool ok = batch.empty() || Commit(batch);
    if (ok && !lastGoodCurrent) {
        std::string backwards = Backwards();
        if (backwards.empty()) {
            RefreshLastGood();
        } else if (!warnedBackwards) {
            warnedBackwards = true;
            LogWarning("kept the last good settings copy %s as it is: %s", lastGoodPath.c_str(),
                       backwards.c_str());
        }
    }

    lock.lock();
    busy = false;
    failing = !ok;
    // Writes handed over meanwhile are newer and stay on top.
    if (!ok) queued.merge(batch);
    idle.notify_all();
}

bool SqliteWriter::Commit(const Batch& batch) {
    bool ok = Step(begin.get());
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        BindText(statement, 1, key);
        if (value && std::holds_alternative<int32_t>(*value)) {
            sqlite3_bind_int(statement, 2, std::get<int32_t>(*value));
        } else if (value) {
            BindText(statement, 2, std::get<std::string>(*value));
        }
        ok = Step(statement);
        if (auto progress = inFile.find(key); ok && progress != inFile.end()) {
            const int32_t* v = value ? std::get_if<int32_t>(&*value) : nullptr;
            progress->second = v ? *v : 0;
        }
    }
    ok = ok && Step(commit.get());
    if (!ok) {
        std::string why = sqlite3_errmsg(db.get());
        if (!sqlite3_get_autocommit(db.get())) Step(rollback.get());
        LogError("cannot save the settings to %s: %s", path.c_str(), why.c_str());
        return false;
    }
    lastGoodCurrent = false;
    return true;
}

void SqliteWriter::RefreshLastGood() {
    std::string error;
    lastGoodCurrent =
        storefiles::CopyDatabase(db.get(), lastGoodPath, storefiles::FolderSync::Skip, &error);
    if (!lastGoodCurrent) LogError("cannot keep the last good settings copy: %s", error.c_str());
    if (lastGoodCurrent) inCopy = inFile;
}

std::string SqliteWriter::Backwards() const {
    for (const auto& [key, value] : inFile) {
        auto copy = inCopy.find(key);
        if (copy == inCopy.end() || value >= copy->second) continue;
        return "\"" + key + "\" went back to " + std::to_string(value) + " from " +
               std::to_string(copy->second);
    }
    return {};
}

}  // namespace to
