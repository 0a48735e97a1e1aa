#include "save/StaleTemporaries.h"

#include "save/PathParts.h"
#include "save/TemporaryName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace save {
namespace {

std::chrono::seconds ageOf(const struct stat& info) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec - info.st_mtim.tv_sec);
}

// Whether what `info` describes may be a leftover: a regular file of ours, unchanged long enough.
bool mayBeStale(const struct stat& info, std::chrono::seconds staleAfter) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && ageOf(info) >= staleAfter;
}

// Removes the entry `name` of the folder `folder` if it is a leftover temporary file.
bool removeIfStale(int folder, const std::string& name, std::chrono::seconds staleAfter) {
    // A look at the entry alone first, so that a save beside many fresh files stays quick.
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !mayBeStale(named, staleAfter)) return false;
    // O_NOFOLLOW: a link named like a temporary file is not ours to follow; O_NONBLOCK: nor does a FIFO stall us.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {};
    // Then the lock: once it is ours, no writer has the file, and its time is final. The name
    // must still be the file we hold, not one made under it since.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && mayBeStale(held, staleAfter) &&
        ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
        removed = ::unlinkat(folder, name.c_str(), 0) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

int removeStaleTemporaries(const std::string& path, std::chrono::seconds staleAfter) {
    const std::string saveName = nameOf(path);
    DIR* listing = ::opendir(folderOf(path).c_str());
    if (listing == nullptr) return 0;
    // The names first: a folder that changes while it is read may skip or repeat entries.
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryOf(entry->d_name, saveName)) candidates.emplace_back(entry->d_name);
    int removed = 0;
    for (const std::string& name : candidates) removed += removeIfStale(::dirfd(listing), name, staleAfter) ? 1 : 0;
    ::closedir(listing);
    return removed;
}

} // namespace save
