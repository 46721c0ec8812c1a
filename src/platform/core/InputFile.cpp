/*
 * Loads a whole file into the caller's byte vector or string. Both overloads of InputFile::Read
 * run the same template, which opens the path, checks type and size on the open descriptor, and
 * then reads until the size found at the start is filled. Failures after that go through one
 * lambda that builds the error line.
 */
#include "platform/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace to {
namespace {

// Whole MiB are rounded down: 1572864 bytes print as "1 MiB", while 1000 print as "1000 bytes".
std::string MiB(size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB"
                               : std::to_string(bytes) + " bytes";
}

template <class Bytes>
bool ReadInto(const std::string& path, size_t maxBytes, Bytes& out, std::string* error) {
    const auto fail = [&](const std::string& problem) {
        if (error) *error = path + ": " + problem;
        return false;
    };
    // Opened without waiting, so a pipe is refused instead of blocking on its writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the file");
    // Closes the descriptor on every return below, failures included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) return fail("cannot read the file");
    if (S_ISDIR(st.st_mode)) return fail("is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (st.st_size <= 0) return fail("empty file");
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return fail("file too large (more than " + MiB(maxBytes) + ")");
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 means the file shrank after fstat. By now out has its full size, so after a
        // failure its contents must not be used.
        if (n <= 0) return fail("cannot read the file");
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool InputFile::Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                     std::string* error) {
    return ReadInto(path, maxBytes, out, error);
}

bool InputFile::Read(const std::string& path, size_t maxBytes, std::string& out,
                     std::string* error) {
    return ReadInto(path, maxBytes, out, error);
}

}  // namespace to
