/*
 * Each factory passes a fixed status to the one private constructor, so a record comes only with
 * Loaded and a reason is taken only for Refused and ReadError.
 */
#include "save/LoadResult.h"

#include <utility>

namespace save {

LoadResult::LoadResult(Status status, std::optional<StatRecord> record, std::string reason)
    : status_(status), record_(record), reason_(std::move(reason)) {}

LoadResult LoadResult::loaded(const StatRecord& record) { return {Status::Loaded, record, {}}; }

LoadResult LoadResult::notFound() { return {Status::NotFound, std::nullopt, {}}; }

LoadResult LoadResult::refused(std::string reason) { return {Status::Refused, std::nullopt, std::move(reason)}; }

LoadResult LoadResult::readError(std::string reason) { return {Status::ReadError, std::nullopt, std::move(reason)}; }

} // namespace save
