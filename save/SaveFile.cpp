/*
 * Saves by encoding the record and handing the bytes to the atomic writer, and loads by opening,
 * checking, reading and decoding in that order. The load turns system call failures and format
 * errors into a LoadResult, and each message starts with the path. Checks run on the open
 * descriptor, so they concern the same file that is then read, even if the path is replaced
 * meanwhile.
 */
#include "save/SaveFile.h"

#include "save/AtomicFile.h"
#include "save/FormatError.h"
#include "save/SaveFormat.h"
#include "save/StatRecordDecoder.h"
#include "save/StatRecordEncoder.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace save {
namespace {

std::string systemError(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes the descriptor on every way out of the read.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

SaveResult writeSaveFile(const std::string& path, const StatRecord& record) {
    return writeFileAtomically(path, encodeStatRecord(record));
}

LoadResult readSaveFile(const std::string& path) {
    // O_NONBLOCK keeps a FIFO planted at the path from blocking the open; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a folder, so no file can be there either.
        if (errno == ENOENT || errno == ENOTDIR) return LoadResult::notFound();
        return LoadResult::readError(path + ": cannot open: " + systemError(errno));
    }
    const OpenFile file(fd);

    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) return LoadResult::readError(path + ": cannot stat: " + systemError(errno));
    if (!S_ISREG(info.st_mode)) return LoadResult::refused(path + ": not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        return LoadResult::refused(path + ": the file is " + std::to_string(info.st_size) + " bytes, more than the " +
                                   std::to_string(kMaxFileSize) + " a save may have");
    }

    // One byte more than the cap, so a file that grew since the check is still caught.
    std::vector<std::uint8_t> bytes(kMaxFileSize + 1);
    std::size_t size = 0;
    while (size < bytes.size()) {
        // read may return fewer bytes than asked, so the loop goes on until end of file or a full
        // buffer.
        const ssize_t count = ::read(file.fd(), bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LoadResult::readError(path + ": cannot read: " + systemError(errno));
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);

    // A full buffer of 65537 bytes is refused here by the decoder's own size check.
    try {
        return LoadResult::loaded(decodeStatRecord(bytes));
    } catch (const FormatError& error) {
        return LoadResult::refused(path + ": " + error.what());
    }
}

} // namespace save
