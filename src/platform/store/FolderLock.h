// One process at a time per data folder: an advisory lock on a file inside it.
#pragma once

#include <memory>
#include <string>

namespace to {

// Held for as long as the object lives; the kernel lets go of it when the process dies, however
// it dies, so a crashed run never leaves the folder locked.
class FolderLock {
  public:
    enum class Failure { Unusable, InUse };

    // Locks `directory/settings.lock`, creating that file on first use. nullptr with one line in
    // *error when another process (or another lock in this one) holds it, or it cannot be made.
    static std::unique_ptr<FolderLock> Acquire(const std::string& directory, std::string* error,
                                               Failure* failure);

    explicit FolderLock(int fdIn) : fd(fdIn) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd;
};

}  // namespace to
