#pragma once

#include "save/SaveResult.h"

#include <cstdint>
#include <span>
#include <string>

namespace save {

/// Replaces the file at `path` with `bytes` so that, whatever happens, the path holds either
/// the old file whole or the new one whole: the bytes go to a fresh temporary file in the same
/// folder, which is flushed to disk, closed and then renamed over `path`; the folder is
/// flushed after the rename. Every step is checked; on a failure before the rename the
/// temporary file is removed and the old file is untouched.
SaveResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace save
