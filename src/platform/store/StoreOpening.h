// How the settings store opens, one named step after another: each step returns false with one
// line in the error when the store cannot open, and leaves what it found for the steps after it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/store/FolderLock.h"
#include "platform/store/SettingsFileCheck.h"
#include "platform/store/SqliteWriter.h"
#include "platform/store/StoreSchema.h"

namespace to {

class StoreOpening {
  public:
    StoreOpening(const std::string& directory, const StoreSchema& schema, std::string* error);
    ~StoreOpening();
    StoreOpening(const StoreOpening&) = delete;
    StoreOpening& operator=(const StoreOpening&) = delete;

    // Makes the folder when missing; it must be a folder we may write in.
    bool PrepareFolder();
    // Taken before anything in the folder is read or changed: whoever holds it may be writing.
    // *inUse says that another store holds it.
    bool LockFolder(bool* inUse);
    // A link in place of any file of the store is refused, and left as it is.
    bool RefuseLinks();
    // Anything but a plain file in place of a file of the store (a FIFO, a folder, a socket)
    // is moved aside before any of them is opened: opening it could wait for ever.
    bool SetAsideSpecialFiles();
    // Files from an older version may be more open than they should be. A mode it cannot
    // change stops nothing, so it is always true.
    bool TightenModes();
    // Checks the file and its last-good copy, each on its own.
    bool CheckFiles();
    // Picks what the store goes on with: the file, else the last-good copy put in its place,
    // else a fresh file. A file that is not ours, or whose progress is behind its copy, is
    // moved aside.
    bool ChooseSource();
    // Bad rows cost those rows only: each is mended, the source as it was is kept aside.
    bool MendRows();
    bool StartWriter();

    // What the store is made of once every step has passed.
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<SqliteWriter> writer;
    std::string path;
    std::string lastGoodPath;
    RowCheck rows;

  private:
    struct Candidate;

    bool Fail(const std::string& line);
    bool Restore();
    bool CreateFresh();

    const std::string directory;
    const StoreSchema& schema;
    std::string* error;

    std::unique_ptr<Candidate> file;      // nullptr when there is no file
    std::unique_ptr<Candidate> lastGood;  // nullptr when there is no copy
    bool fileSetAside = false;            // the file was there but is gone aside
    bool restored = false;                // the source is the last-good copy
    bool openedAsIs = false;              // the source is the file as it was
    storefiles::Connection db;            // of the source, at `path`
    SqliteWriter::Batch fixes;            // written back at once
    std::string rebuiltFrom;              // the file aside whose table the source was made from
};

}  // namespace to
