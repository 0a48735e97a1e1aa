#pragma once

#include "save/StatRecord.h"

#include <cstdint>
#include <vector>

namespace save {

/// The bytes of a save file holding `record` (layout in docs/save.md).
std::vector<std::uint8_t> encodeStatRecord(const StatRecord& record);

} // namespace save
