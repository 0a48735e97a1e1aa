/*
 * Writes the record front to back into one growing vector, in the order the decoder reads it. Ids,
 * names and type codes come from SaveFormat.h, which the decoder uses too, so a change there
 * alters both sides together. Names, types and values all follow kStatMembers, and that shared
 * order is what ties a value to its name.
 */
#include "save/StatRecordEncoder.h"

#include "save/SaveFormat.h"

#include <string_view>

namespace save {
namespace {

void putByte(std::vector<std::uint8_t>& out, std::uint8_t value) { out.push_back(value); }

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The lowest byte goes first: -300 is 0xFFFFFED4 and goes out as D4 FE FF FF.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The length goes first, 7 bits per byte from the lowest up; a set high bit means another
// length byte follows.
void putString(std::vector<std::uint8_t>& out, std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 becomes AC 02; the 61-byte library name needs one byte, 3D.
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

std::vector<std::uint8_t> encodeStatRecord(const StatRecord& record) {
    std::vector<std::uint8_t> out;
    // The file comes to 181 bytes whatever the stats, so this one allocation is enough.
    out.reserve(256);

    putByte(out, nrbf::kSerializationHeader);
    putInt32(out, kRootObjectId);
    putInt32(out, kHeaderId);
    putInt32(out, nrbf::kMajorVersion);
    putInt32(out, nrbf::kMinorVersion);

    putByte(out, nrbf::kBinaryLibrary);
    putInt32(out, kLibraryId);
    putString(out, kLibraryName);

    putByte(out, nrbf::kClassWithMembersAndTypes);
    putInt32(out, kRootObjectId);
    putString(out, kClassName);
    putInt32(out, static_cast<std::int32_t>(kStatMembers.size()));
    for (const StatMember& member : kStatMembers) putString(out, member.name);
    for (std::size_t i = 0; i < kStatMembers.size(); ++i) putByte(out, nrbf::kBinaryTypePrimitive);
    for (std::size_t i = 0; i < kStatMembers.size(); ++i) putByte(out, nrbf::kPrimitiveTypeInt32);
    putInt32(out, kLibraryId);

    for (const StatMember& member : kStatMembers) putInt32(out, record.*member.field);

    putByte(out, nrbf::kMessageEnd);
    return out;
}

} // namespace save
