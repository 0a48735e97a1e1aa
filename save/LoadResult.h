#pragma once

#include "save/StatRecord.h"

#include <optional>
#include <string>

namespace save {

/// What came of reading a save. The game treats the cases differently: a missing file is the
/// normal first start, a refused file is not a save of ours, a read error is the system's.
class [[nodiscard]] LoadResult {
public:
    enum class Status {
        Loaded,    ///< record() holds the stats
        NotFound,  ///< no file at the path
        Refused,   ///< a file is there but is not one record in our format; reason() says why
        ReadError, ///< the file could not be opened or read; reason() holds the system's error
    };

    static LoadResult loaded(const StatRecord& record);
    static LoadResult notFound();
    static LoadResult refused(std::string reason);
    static LoadResult readError(std::string reason);

    Status status() const { return status_; }
    /// The stats when status() is Loaded, otherwise empty.
    const std::optional<StatRecord>& record() const { return record_; }
    /// One line naming the file, the place and the problem; empty when Loaded or NotFound.
    const std::string& reason() const { return reason_; }

private:
    LoadResult(Status status, std::optional<StatRecord> record, std::string reason);

    Status status_;
    std::optional<StatRecord> record_;
    std::string reason_;
};

} // namespace save
