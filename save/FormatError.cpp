/*
 * Puts the offset into the message text and also keeps it as a number.
 */
#include "save/FormatError.h"

namespace save {

FormatError::FormatError(std::size_t offset, const std::string& problem)
    : std::runtime_error("byte " + std::to_string(offset) + ": " + problem), offset_(offset) {}

} // namespace save
