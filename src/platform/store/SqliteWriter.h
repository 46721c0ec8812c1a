// The settings store's writer: commits batches of writes to the file, then refreshes the
// last-good copy, on a thread of its own so that no frame ever waits for the disk.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/store/SqliteFiles.h"

namespace to {

// The hand-off is the only thing the two threads share: the frame thread passes a batch (its
// writes since the last hand-off) under the mutex and goes on; the connection, its statements
// and the file belong to the writer's thread alone once it runs.
class SqliteWriter {
  public:
    using Value = std::variant<int32_t, std::string>;
    // Writes by key, in key order; nullopt removes the key.
    using Batch = std::map<std::string, std::optional<Value>, std::less<>>;

    // The connection is to a file that passed its start-up check.
    SqliteWriter(storefiles::Connection db, std::string path, std::string lastGoodPath,
                 bool lastGoodCurrent);
    // Writes every batch handed over that has not failed, then stops the thread.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    // Progress that only grows, by key: as the file holds it and as the last-good copy does. A
    // copy is only refreshed while no key is below the copy's value, so a run that went
    // backwards never overwrites the good copy. Before Start.
    using Progress = std::map<std::string, int32_t, std::less<>>;
    void TrackProgress(Progress inFile, Progress inCopy);
    // Prepares the statements and starts the thread; false with one line in *error.
    bool Start(std::string* error);
    // Hands a batch over and returns at once. Batches still waiting are merged into one commit,
    // later writes winning. An empty batch brings the last-good copy up to date if it is not.
    void Submit(Batch batch);
    // Waits until every batch handed over has been tried; true when all of them are durable.
    bool WaitUntilIdle();
    // Whether the last commit failed; its writes then wait for the next Submit, under it.
    bool Failing() const;

  private:
    void Run();
    // One commit of what was handed over, with the lock held on entry and on return.
    void Turn(std::unique_lock<std::mutex>& lock);
    bool Commit(const Batch& batch);
    void RefreshLastGood();
    // The first key of progress below the last-good copy's value, in words; empty when none.
    std::string Backwards() const;

    storefiles::Connection db;
    std::string path;
    std::string lastGoodPath;
    storefiles::Statement upsert;
    storefiles::Statement remove;
    storefiles::Statement begin;
    storefiles::Statement commit;
    storefiles::Statement rollback;
    // The writer's thread only, once it runs.
    bool lastGoodCurrent;
    Progress inFile;
    Progress inCopy;
    bool warnedBackwards = false;

    mutable std::mutex mutex;
    std::condition_variable wake;  // work or the end was asked for
    std::condition_variable idle;  // a turn of work is over
    Batch queued;
    bool requested = false;
    bool busy = false;
    bool failing = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace to
