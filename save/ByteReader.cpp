/*
 * Walks a byte span with one offset that moves forward and never back. A fixed-size read first
 * asks require whether the bytes are left, then takes them and advances, so nothing is read past
 * the end. A string is read in two stages, its length prefix and then its bytes, and the cap is
 * checked between them. The reader keeps a view, so the bytes must outlive it.
 */
#include "save/ByteReader.h"

#include "save/FormatError.h"
#include "save/SaveFormat.h"

#include <bit>

namespace save {

ByteReader::ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

void ByteReader::require(std::size_t count, std::string_view what, std::size_t fieldStart) const {
    // Comparing with what is left, not adding count to the offset, leaves no sum that could
    // overflow.
    if (count > remaining()) {
        throw FormatError(fieldStart, "the file ends inside " + std::string(what) + " (" + std::to_string(count) +
                                       " bytes needed, " + std::to_string(remaining()) + " left)");
    }
}

std::uint8_t ByteReader::readByte(std::string_view what) {
    require(1, what, offset_);
    return bytes_[offset_++];
}

std::int32_t ByteReader::readInt32(std::string_view what) {
    require(4, what, offset_);
    std::uint32_t value = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300, and D4 FE FF FF
    // gives -300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_ + static_cast<std::size_t>(i)]} << (8 * i);
    offset_ += 4;
    return std::bit_cast<std::int32_t>(value);
}

std::uint32_t ByteReader::readLengthPrefix(std::string_view what) {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int index = 0; index < nrbf::kMaxLengthPrefixBytes; ++index) {
        const std::uint8_t byte = readByte(std::string("the length prefix of ") + std::string(what));
        const bool last = index == nrbf::kMaxLengthPrefixBytes - 1;
        if (last && (byte & 0x80) != 0) {
            throw FormatError(start, "the length prefix of " + std::string(what) + " runs past five bytes");
        }
        // The fifth byte carries bits 28 to 30 only; anything higher would pass 2^31 - 1.
        if (last && byte > 0x07) {
            throw FormatError(start, "the length prefix of " + std::string(what) + " is larger than 2^31 - 1");
        }
        // Each byte adds seven bits above the earlier ones: AC 02 gives 0x2C + (2 << 7) = 44 + 256
        // = 300.
        length |= std::uint32_t{static_cast<std::uint8_t>(byte & 0x7F)} << (7 * index);
        if ((byte & 0x80) == 0) return length;
    }
    return length; // not reached: the fifth byte always ends the loop above
}

std::string ByteReader::readString(std::string_view what, std::size_t maxLength) {
    const std::size_t start = offset_;
    const std::uint32_t length = readLengthPrefix(what);
    if (length > maxLength) {
        throw FormatError(start, std::string(what) + " is " + std::to_string(length) + " bytes long, more than the " +
                                     std::to_string(maxLength) + " allowed");
    }
    // A string cut short is reported where the string starts, prefix included.
    require(length, what, start);
    const auto* first = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += length;
    return std::string(first, length);
}

} // namespace save
