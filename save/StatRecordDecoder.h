#pragma once

#include "save/StatRecord.h"

#include <cstdint>
#include <span>

namespace save {

/// Reads the one record a save file holds and nothing else: a serialization header, one
/// binary library, one "PlayerData" class record whose five Int32 members are found by name
/// (in any order, as the format allows), their values, a message end and no byte after it.
/// Never builds any other kind of object. Throws a FormatError naming the first thing that
/// differs and its byte offset.
StatRecord decodeStatRecord(std::span<const std::uint8_t> bytes);

} // namespace save
