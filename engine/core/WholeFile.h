#pragma once
#include <cstddef>
#include <string>
#include <string_view>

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

/// Writes BYTES as the whole content of PATH, creating or emptying it. Every write and the close
/// are checked, so a full disk is a FileError ("cannot be written: No space left on device")
/// instead of a file that silently came out empty; a pipe without a reader fails at once.
void writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace engine
