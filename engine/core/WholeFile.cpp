#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

/// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

[[noreturn]] void fail(const std::string& why) { throw FileError(why); }

} // namespace

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) fail(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) fail(std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) fail("is a directory, not a file");
    if (!S_ISREG(info.st_mode)) fail("is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (std::uint64_t(info.st_size) > maxBytes) fail(tooLarge);

    std::string text;
    text.reserve(std::size_t(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) return text;
        // The file may have grown since it was measured.
        if (text.size() + std::size_t(n) > maxBytes) fail(tooLarge);
        text.append(chunk, std::size_t(n));
    }
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644)};
    auto failWrite = [] { fail(std::string("cannot be written: ") + std::strerror(errno)); };
    if (file.fd < 0) failWrite();
    while (!bytes.empty()) {
        const ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO; // a write that takes nothing would loop for ever
        if (n <= 0) failWrite();
        bytes.remove_prefix(std::size_t(n));
    }
    // Some file systems report a full disk only when the file is closed.
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) failWrite();
}

} // namespace engine
