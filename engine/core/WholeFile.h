#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Error.h"

namespace engine {

/// A file that cannot be read whole; the text says which rule it broke ("is a directory, not a
/// file", "is larger than 1048576 bytes", "cannot be read: No such file or directory"), without
/// the file's name, which the caller puts in front the way its messages name files.
class FileError : public Error {
public:
    using Error::Error;
};

/// The whole content of the regular file at PATH, of at most MAXBYTES bytes. Directories, devices
/// and pipes are refused before anything is read, so a path to /dev/zero or a FIFO can neither
/// exhaust memory nor block.
std::string readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace engine
