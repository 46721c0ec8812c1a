/*
 * Checks output paths and writes a buffer to standard output or to a file. For a file the bytes go
 * to a temporary one, which is synced, closed and only then renamed over the target. Write repeats
 * the file type check but passes no kept files, so a caller with files to protect must run Check
 * with its list first. Error lines take their reason from errno at the moment they are built.
 */
#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace to {
namespace {

std::string Failed(const std::string& what, const std::string& path) {
    return path + ": cannot " + what + ": " + std::strerror(errno);
}

}  // namespace

bool OutputFile::Check(const std::string& path, const std::vector<std::string>& kept,
                       std::string* error) {
    if (path == "-") return true;
    struct stat target;
    if (::stat(path.c_str(), &target) != 0) return true;  // a new file
    if (!S_ISREG(target.st_mode)) {
        *error = path + (S_ISDIR(target.st_mode) ? ": is a folder" : ": not a regular file");
        return false;
    }
    for (const std::string& own : kept) {
        struct stat other;
        // Device and inode are compared instead of names, so a link or another spelling of the
        // path is caught too. A kept file that does not exist cannot match.
        if (::stat(own.c_str(), &other) == 0 && other.st_dev == target.st_dev &&
            other.st_ino == target.st_ino) {
            *error = path + ": is the game's own " + own + ", which it will not overwrite";
            return false;
        }
    }
    return true;
}

bool OutputFile::Write(const std::string& path, const void* data, size_t size, std::string* error) {
    if (path == "-") {
        errno = 0;
        const bool written = std::fwrite(data, 1, size, stdout) == size;
        if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            *error = Failed("write", "standard output");
            return false;
        }
        return true;
    }
    if (!Check(path, {}, error)) return false;
    // Beside the target, so the rename stays on one file system and replaces it in one step.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = Failed("create", path);
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    bool ok = true;
    errno = 0;
    while (ok && done < size) {
        // write may accept only part: if it takes 4 of 10 bytes, the next round sends the other 6.
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    if (!ok) {
        // A write that returns 0 sets no errno, so a full disk is given as the reason.
        if (errno == 0) errno = ENOSPC;
        *error = Failed("write", path);
    } else if (::fsync(fd) != 0) {
        *error = Failed("write", path);
        ok = false;
    }
    // close runs even after a failure, while the test of ok keeps the first error message.
    if (::close(fd) != 0 && ok) {
        *error = Failed("write", path);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = Failed("replace", path);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace to
