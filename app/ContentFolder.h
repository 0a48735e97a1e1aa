#pragma once
#include <string>

/// Finds the game's content when neither --content nor NOVELA_CONTENT_DIR names it. An installed
/// game keeps it at a fixed place relative to its executable, whatever the prefix; a game run
/// from its build tree reads the source tree's.
class ContentFolder {
public:
    /// `fromExecutable` resolved against `executableDir` when a build list is there, else
    /// `buildTree`. An empty `executableDir` (the system could not say) goes to `buildTree`.
    static std::string find(const std::string& executableDir, const std::string& fromExecutable,
                            const std::string& buildTree);
    /// The folder holding the running executable, or "" when the system cannot say.
    static std::string executableDir();
};
