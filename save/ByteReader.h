#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace save {

/// Reads the fields of a save file front to back. Every read checks that the bytes are there
/// and throws a FormatError naming the field and its offset when they are not; a string's
/// length is checked against its cap before anything is allocated.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    /// `what` names the field in the error, e.g. "the record type of the class record".
    std::uint8_t readByte(std::string_view what);
    /// A little-endian 32-bit signed integer.
    std::int32_t readInt32(std::string_view what);
    /// A length-prefixed UTF-8 string of at most `maxLength` bytes.
    std::string readString(std::string_view what, std::size_t maxLength);

private:
    std::uint32_t readLengthPrefix(std::string_view what);
    /// Throws unless `count` more bytes are there; the error points at `fieldStart`.
    void require(std::size_t count, std::string_view what, std::size_t fieldStart) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace save
