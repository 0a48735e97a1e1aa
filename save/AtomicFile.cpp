#include "save/AtomicFile.h"

#include "save/PathParts.h"
#include "save/StaleTemporaries.h"
#include "save/TemporaryName.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser the data folder is a copy in memory of the page's persistent storage, and the
// flush to disk is the page copying it back (platform/web/page/storage.js).
EM_JS(void, persistDataFolder, (), { if (Module.persistDataFolder) Module.persistDataFolder(); });
#endif

namespace save {
namespace {

std::string systemError(int error) { return std::error_code(error, std::generic_category()).message(); }

// Writes everything, going on after short writes and interrupted calls.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = EIO; // a regular file that takes nothing would loop for ever
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
bool flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // EINVAL: the file system cannot flush folders; there is nothing more to do then.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
#ifdef __EMSCRIPTEN__
    persistDataFolder();
#endif
    return flushed;
}

} // namespace

SaveResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // What processes killed in the middle of earlier saves left; this save's own file is not made yet.
    removeStaleTemporaries(path);

    // A unique name, so that two writers never share a temporary file; mkostemp makes it
    // with O_EXCL, readable and writable by the owner only.
    std::string temporaryPath = temporaryTemplate(path);
    int fd = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (fd < 0) return SaveResult::failed("cannot create a temporary file beside " + path + ": " + systemError(errno));
    // Locked until the rename, so that no other save takes it for a leftover. The lock lasts as
    // long as any descriptor of the file is open, so a second one keeps it past the checked close.
    // A file system without locks leaves the file to the age test alone (StaleTemporaries.h).
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    int holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);

    auto releaseLock = [&] {
        if (holder >= 0) ::close(holder);
        holder = -1;
    };
    auto fail = [&](const std::string& step) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporaryPath.c_str());
        releaseLock();
        return SaveResult::failed("cannot " + step + " " + temporaryPath + ": " + systemError(error));
    };

    if (!writeAll(fd, bytes)) return fail("write");
    if (::fsync(fd) != 0) return fail("flush");
    // The descriptor is gone after close whatever it returns, so it is never closed twice.
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return fail("close");
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        releaseLock();
        return SaveResult::failed("cannot rename " + temporaryPath + " to " + path + ": " + systemError(error));
    }
    releaseLock();
    if (!flushFolder(folderOf(path))) {
        return SaveResult::failed("wrote " + path + " but cannot flush its folder to disk: " + systemError(errno));
    }
    return SaveResult::saved();
}

} // namespace save
