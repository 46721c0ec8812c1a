#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace to {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& directory, std::string* error,
                                                Failure* failure) {
    std::string path = directory + (directory.back() == '/' ? "" : "/") + "settings.lock";
    // The file stays when the process ends: removing it would let a third process lock a new
    // file under the same name while a second still holds the old one.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "cannot lock the settings folder " + directory + ": " + path + ": " +
                 std::strerror(errno);
        *failure = Failure::Unusable;
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second store in the same
    // process is refused too, and closing some other descriptor of the file cannot drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        *error = busy
                     ? "the settings folder " + directory + " is in use by another process"
                     : "cannot lock the settings folder " + directory + ": " + std::strerror(errno);
        *failure = busy ? Failure::InUse : Failure::Unusable;
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FolderLock>(fd);
}

FolderLock::~FolderLock() {
    ::close(fd);
}

}  // namespace to
