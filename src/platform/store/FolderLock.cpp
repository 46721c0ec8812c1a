#include "platform/store/FolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace to {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& directory, std::string* error,
                                                Failure* failure) {
    // O_DIRECTORY: whatever stands at the name must be the folder itself, never a file in it.
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot lock the settings folder " + directory + ": " + std::strerror(errno);
        *failure = Failure::Unusable;
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this open folder, so a second store in the same
    // process is refused too, and closing some other descriptor of the folder cannot drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        *error = busy
                     ? "the settings folder " + directory + " is in use by another process"
                     : "cannot lock the settings folder " + directory + ": " + std::strerror(errno);
        *failure = busy ? Failure::InUse : Failure::Unusable;
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FolderLock>(fd, directory);
}

FolderLock::~FolderLock() {
    ::close(fd);
}

bool FolderLock::KeepsOut(const std::string& path, std::string* error) const {
    struct stat folder {};
    if (::fstat(fd, &folder) != 0) return true;
    auto refuse = [&] {
        *error = path + ": is inside the settings folder " + directory +
                 ", which the game keeps for its own files";
        return false;
    };
    struct stat parent {};
    if (::stat(FolderOf(path).c_str(), &parent) == 0 && SameFile(parent, folder)) return refuse();
    // Another name for a file in the folder: a link to it, or a path through a linked folder.
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) return true;
    int listing = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) ::close(listing);
        return true;
    }
    bool inside = false;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat own {};
        if (::fstatat(fd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(own, target)) {
            inside = true;
            break;
        }
    }
    ::closedir(entries);
    return inside ? refuse() : true;
}

}  // namespace to
