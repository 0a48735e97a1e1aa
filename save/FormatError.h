#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace save {

/// A save file's bytes that are not the one record we write: says what is wrong and where.
class FormatError : public std::runtime_error {
public:
    /// The message reads "byte OFFSET: PROBLEM", one line.
    FormatError(std::size_t offset, const std::string& problem);

    /// Where in the file the offending field starts.
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

} // namespace save
