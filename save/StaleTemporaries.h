#pragma once

#include <chrono>
#include <string>

namespace save {

/// How long an unlocked temporary file must have gone unchanged before a save takes it for one
/// that a killed process left behind. A writer locks its file as soon as it has made it, so this
/// only has to outlast that instant; a minute also rides out a network file system's clock.
inline constexpr std::chrono::seconds kStaleAfter{60};

/// Removes the temporary files that earlier saves of `path` left behind (docs/save.md): files in
/// the save's folder named like its temporary files, regular, ours, that no process holds locked
/// and that have not changed for `staleAfter`. A live writer holds its lock until its file is
/// renamed, so its file is never one of them. Returns how many went; one that cannot be removed
/// stays for the next save, and nothing is reported.
int removeStaleTemporaries(const std::string& path, std::chrono::seconds staleAfter = kStaleAfter);

} // namespace save
