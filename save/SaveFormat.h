#pragma once

// The one record a save file holds, laid out in the .NET remoting binary format (MS-NRBF):
// a serialization header, a binary library, a class with members and types, the member values
// and a message end. docs/save.md shows the layout byte by byte.

#include "save/StatRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace save {

/// Numbers the binary format itself fixes.
namespace nrbf {
inline constexpr std::uint8_t kSerializationHeader = 0;
inline constexpr std::uint8_t kClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kMessageEnd = 11;
inline constexpr std::uint8_t kBinaryLibrary = 12;

inline constexpr std::uint8_t kBinaryTypePrimitive = 0;
inline constexpr std::uint8_t kPrimitiveTypeInt32 = 8;

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A length prefix holds 7 bits per byte in at most five bytes, and never exceeds 2^31 - 1.
inline constexpr int kMaxLengthPrefixBytes = 5;
inline constexpr std::uint32_t kMaxStringLength = 0x7FFFFFFF;
} // namespace nrbf

/// The ids and names this game writes.
inline constexpr std::int32_t kRootObjectId = 1;
inline constexpr std::int32_t kHeaderId = -1; ///< no header records follow
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::string_view kLibraryName = "Novela, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kClassName = "PlayerData";

/// One member of the record: its name in the file and the stat it holds.
struct StatMember {
    std::string_view name;
    std::int32_t StatRecord::*field;
};

/// The members in the order the writer lists them.
inline constexpr std::array<StatMember, 5> kStatMembers{{
    {"reputation", &StatRecord::reputation},
    {"money", &StatRecord::money},
    {"rating", &StatRecord::rating},
    {"goodActions", &StatRecord::goodActions},
    {"cycle", &StatRecord::cycle},
}};

/// The real file is under 200 bytes; anything far larger is not a save of ours.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;
/// Library names are assembly names of a few dozen bytes; this leaves room for any of them.
inline constexpr std::size_t kMaxLibraryNameLength = 1024;
/// The class name and member names are ours and short; a longer one cannot match.
inline constexpr std::size_t kMaxNameLength = 64;

} // namespace save
