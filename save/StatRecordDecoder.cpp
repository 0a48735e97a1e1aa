/*
 * Decodes in one forward pass: header, library, class record, values, message end, each step
 * picking up at the offset where the last one stopped. Two ids tie the parts together: the
 * header's root id must be the class record's object id, and the library's id must be the one the
 * class refers to. readClass returns the order of the members in the file, which decodeStatRecord
 * uses to put each value in its field. Each failed check throws, so no partly filled record is
 * returned.
 */
#include "save/StatRecordDecoder.h"

#include "save/ByteReader.h"
#include "save/FormatError.h"
#include "save/SaveFormat.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace save {
namespace {

// Names of the record types the format defines, so a refusal says what was found instead.
std::string recordTypeName(std::uint8_t type) {
    // Indexed by the type byte; the empty names at 18 to 20 leave a bare number in the text.
    static constexpr std::array<std::string_view, 23> names{
        "SerializedStreamHeader", "ClassWithId", "SystemClassWithMembers", "ClassWithMembers",
        "SystemClassWithMembersAndTypes", "ClassWithMembersAndTypes", "BinaryObjectString", "BinaryArray",
        "MemberPrimitiveTyped", "MemberReference", "ObjectNull", "MessageEnd", "BinaryLibrary",
        "ObjectNullMultiple256", "ObjectNullMultiple", "ArraySinglePrimitive", "ArraySingleObject",
        "ArraySingleString", "", "", "", "MethodCall", "MethodReturn"};
    std::string text = "record type " + std::to_string(type);
    if (type < names.size() && !names[type].empty()) text += " (" + std::string(names[type]) + ")";
    return text;
}

std::string binaryTypeName(std::uint8_t type) {
    static constexpr std::array<std::string_view, 8> names{
        "Primitive", "String", "Object", "SystemClass", "Class", "ObjectArray", "StringArray", "PrimitiveArray"};
    std::string text = std::to_string(type);
    if (type < names.size()) text += " (" + std::string(names[type]) + ")";
    return text;
}

std::string primitiveTypeName(std::uint8_t type) {
    static constexpr std::array<std::string_view, 19> names{
        "",      "Boolean", "Byte",     "Char",   "",       "Decimal", "Double", "Int16",  "Int32", "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64", "Null", "String"};
    std::string text = std::to_string(type);
    // The name table starts with an empty slot, so type 0 prints as "0" while type 8 prints as "8
    // (Int32)".
    if (type < names.size() && !names[type].empty()) text += " (" + std::string(names[type]) + ")";
    return text;
}

// A name from the file, quoted for a one-line message: bytes outside printable ASCII are
// written as \xNN, so a hostile name cannot break the log line.
std::string quoted(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so a"b comes out as "a\x22b" and the
        // closing quote stays unmistakable.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out + "\"";
}

void expectRecord(ByteReader& in, std::uint8_t expected, std::string_view record) {
    // Taken before the read, so the error points at the type byte and not past it.
    const std::size_t at = in.offset();
    const std::uint8_t found = in.readByte(std::string("the record type of ") + std::string(record));
    if (found != expected) {
        throw FormatError(at, "expected " + std::string(record) + " (record type " + std::to_string(expected) +
                                  "), found " + recordTypeName(found));
    }
}

struct Header {
    std::int32_t rootId;
};

Header readHeader(ByteReader& in) {
    expectRecord(in, nrbf::kSerializationHeader, "the serialization header");
    const std::size_t rootAt = in.offset();
    const std::int32_t rootId = in.readInt32("the root id");
    if (rootId <= 0) throw FormatError(rootAt, "the root id is " + std::to_string(rootId) + ", not a positive object id");
    // The header id only points at header records, and none may follow.
    in.readInt32("the header id");
    // Both numbers are read before either is judged, so the message can show the full version
    // found, placed at the major number.
    const std::size_t versionAt = in.offset();
    const std::int32_t major = in.readInt32("the major version");
    const std::int32_t minor = in.readInt32("the minor version");
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
        throw FormatError(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                                         ", expected 1.0");
    }
    return {rootId};
}

// The library record names the code library of the class; any name will do, only its id is kept.
std::int32_t readLibrary(ByteReader& in) {
    expectRecord(in, nrbf::kBinaryLibrary, "a binary library");
    const std::size_t idAt = in.offset();
    const std::int32_t libraryId = in.readInt32("the library id");
    if (libraryId <= 0) throw FormatError(idAt, "the library id is " + std::to_string(libraryId) + ", not positive");
    // Read to move past it and to apply the length cap; without this the class record would be
    // sought inside the name.
    in.readString("the library name", kMaxLibraryNameLength);
    return libraryId;
}

// Reads the class record up to its values; returns, for each value in file order, which
// member of kStatMembers it is.
std::array<std::size_t, kStatMembers.size()> readClass(ByteReader& in, const Header& header, std::int32_t libraryId) {
    expectRecord(in, nrbf::kClassWithMembersAndTypes, "the class record");
    const std::size_t objectAt = in.offset();
    const std::int32_t objectId = in.readInt32("the object id");
    // Any positive root id is accepted as long as both agree: 7 and 7 pass, 7 and 1 do not.
    if (objectId != header.rootId) {
        throw FormatError(objectAt, "the class record is object " + std::to_string(objectId) + ", but the root is object " +
                                        std::to_string(header.rootId));
    }
    const std::size_t nameAt = in.offset();
    const std::string className = in.readString("the class name", kMaxNameLength);
    if (className != kClassName) {
        throw FormatError(nameAt, "the class is " + quoted(className) + ", expected " + quoted(kClassName));
    }
    const std::size_t countAt = in.offset();
    const std::int32_t memberCount = in.readInt32("the member count");
    // With exactly five names, none unknown and none repeated, the loop below must meet each
    // member once, so order is a permutation and no stat keeps its default unnoticed.
    if (memberCount != static_cast<std::int32_t>(kStatMembers.size())) {
        throw FormatError(countAt, "the class has " + std::to_string(memberCount) + " members, expected " +
                                       std::to_string(kStatMembers.size()));
    }

    std::array<std::size_t, kStatMembers.size()> order{};
    std::array<bool, kStatMembers.size()> seen{};
    // For a file listing money, reputation, rating, goodActions, cycle, order becomes 1, 0, 2, 3,
    // 4.
    for (std::size_t& slot : order) {
        const std::size_t memberAt = in.offset();
        const std::string name = in.readString("a member name", kMaxNameLength);
        std::size_t index = 0;
        while (index < kStatMembers.size() && kStatMembers[index].name != name) ++index;
        if (index == kStatMembers.size()) throw FormatError(memberAt, "unknown member " + quoted(name));
        if (seen[index]) throw FormatError(memberAt, "member " + quoted(name) + " appears twice");
        seen[index] = true;
        slot = index;
    }

    // The format groups by kind: all five binary types come first, then all five primitive types,
    // so one loop for both would misread the bytes. Both follow the file's member order, which
    // lets the error name the right member.
    for (const std::size_t index : order) {
        const std::size_t at = in.offset();
        const std::uint8_t type = in.readByte("the member types");
        if (type != nrbf::kBinaryTypePrimitive) {
            throw FormatError(at, "member " + quoted(kStatMembers[index].name) + " has binary type " +
                                      binaryTypeName(type) + ", expected " + binaryTypeName(nrbf::kBinaryTypePrimitive));
        }
    }
    // A primitive type byte follows here for each member because the loop above let through only
    // primitives.
    for (const std::size_t index : order) {
        const std::size_t at = in.offset();
        const std::uint8_t type = in.readByte("the primitive types");
        if (type != nrbf::kPrimitiveTypeInt32) {
            throw FormatError(at, "member " + quoted(kStatMembers[index].name) + " has primitive type " +
                                      primitiveTypeName(type) + ", expected " +
                                      primitiveTypeName(nrbf::kPrimitiveTypeInt32));
        }
    }

    const std::size_t libraryAt = in.offset();
    const std::int32_t classLibrary = in.readInt32("the library id of the class");
    // There is one library record, so its id is the only one the class can refer to.
    if (classLibrary != libraryId) {
        throw FormatError(libraryAt, "the class refers to library " + std::to_string(classLibrary) +
                                         ", but the file defines library " + std::to_string(libraryId));
    }
    return order;
}

} // namespace

StatRecord decodeStatRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw FormatError(0, "the file is empty");
    // Checked here as well as in the file reader, since callers may pass bytes that never came
    // from a file.
    if (bytes.size() > kMaxFileSize) {
        throw FormatError(0, "the file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                                 std::to_string(kMaxFileSize) + " a save may have");
    }
    ByteReader in(bytes);
    const Header header = readHeader(in);
    const std::int32_t libraryId = readLibrary(in);
    const auto order = readClass(in, header, libraryId);

    StatRecord record;
    // Values carry no names; their place decides. With money listed first, order[0] is 1 and the
    // first value goes to record.money.
    for (const std::size_t index : order) {
        record.*kStatMembers[index].field = in.readInt32("the value of " + quoted(kStatMembers[index].name));
    }

    expectRecord(in, nrbf::kMessageEnd, "the message end");
    // The message end must be the last byte; anything appended refuses the whole file, even though
    // the stats are already read.
    if (in.remaining() != 0) {
        throw FormatError(in.offset(), std::to_string(in.remaining()) + " more bytes after the message end");
    }
    return record;
}

} // namespace save
