#pragma once

#include "save/LoadResult.h"
#include "save/SaveResult.h"
#include "save/StatRecord.h"

#include <string>

namespace save {

/// Writes `record` as the save file at `path`, replacing any earlier save only once the new
/// one is complete on disk (AtomicFile.h).
SaveResult writeSaveFile(const std::string& path, const StatRecord& record);

/// Reads the save file at `path`. Only a regular file of at most kMaxFileSize bytes that holds
/// exactly our one record is loaded (StatRecordDecoder.h); the result says which case it was.
LoadResult readSaveFile(const std::string& path);

} // namespace save
