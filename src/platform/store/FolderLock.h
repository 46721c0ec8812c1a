// One process at a time per data folder: an advisory lock on the folder itself.
#pragma once

#include <memory>
#include <string>

namespace to {

// Held for as long as the object lives; the kernel lets go of it when the process dies, however
// it dies, so a crashed run never leaves the folder locked. The lock is on the folder, not on a
// file in it: a file can be deleted or renamed over while its lock is held, and a second run
// would then lock the new file under the same name. Nothing done inside the folder can replace
// the folder under the holder.
class FolderLock {
  public:
    enum class Failure { Unusable, InUse };

    // Locks `directory`. nullptr with one line in *error when another process (or another lock
    // in this one) holds it, or it cannot be opened as a folder.
    static std::unique_ptr<FolderLock> Acquire(const std::string& directory, std::string* error,
                                               Failure* failure);

    FolderLock(int fdIn, std::string directoryIn) : fd(fdIn), directory(std::move(directoryIn)) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False with one line in *error when writing `path` would write into the locked folder: a
    // file whose folder is this one, or any name (a link, another path) for a file in it. The
    // game's outputs go elsewhere, so that no output can take the place of what it keeps.
    bool KeepsOut(const std::string& path, std::string* error) const;

  private:
    int fd;
    std::string directory;
};

}  // namespace to
