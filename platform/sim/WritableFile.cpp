/*
 * Finds out whether a file can be written by really opening it, which creates a missing file and
 * empties an existing one.
 */
#include "platform/sim/WritableFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace sim {

void checkWritable(const std::string& file) {
    struct stat st {};
    // When stat fails, fopen decides and supplies the reason.
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw std::runtime_error("cannot write " + file + ": it is not a regular file");
    std::FILE* probe = std::fopen(file.c_str(), "w");
    if (!probe) throw std::runtime_error("cannot write " + file + ": " + std::strerror(errno));
    std::fclose(probe);
}

} // namespace sim
