#include "app/ContentFolder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <system_error>

std::string ContentFolder::find(const std::string& executableDir, const std::string& fromExecutable,
                                const std::string& buildTree) {
    if (executableDir.empty()) return buildTree;
    const std::filesystem::path installed =
        (std::filesystem::path(executableDir) / fromExecutable).lexically_normal();
    // The build list is the one file every content folder has; a bare folder of the same name
    // (a half-removed install) must not win over a working build tree.
    std::error_code error;
    if (std::filesystem::is_regular_file(installed / "build.json", error))
        return installed.string();
    return buildTree;
}

std::string ContentFolder::executableDir() {
    // SDL reads /proc/self/exe on Linux, so symbolic links to the executable lead to the real one.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}
