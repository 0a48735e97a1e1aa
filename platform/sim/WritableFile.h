#pragma once
#include <string>

namespace sim {

/// Opens FILE for writing and closes it again, so that a name the command cannot write to is
/// told before the runs rather than after them. Throws std::runtime_error naming the file and
/// the reason; a name that exists and is not a regular file is refused.
void checkWritable(const std::string& file);

} // namespace sim
