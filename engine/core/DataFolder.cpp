/*
 * Works out the folder at each call from the override, then the environment, then a default, so a
 * change takes effect at the next call. An empty override counts as none.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string& overridden() {
    static std::string folder;
    return folder;
}

// A lone "/" is kept, so the root folder does not turn into an empty path.
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Unset and empty variables look the same to callers, which then try their next choice.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

} // namespace

std::string DataFolder::defaultPath() {
    if (auto xdg = env("XDG_DATA_HOME"); !xdg.empty()) return withoutTrailingSeparator(xdg) + "/novela";
    if (auto home = env("HOME"); !home.empty()) return withoutTrailingSeparator(home) + "/.local/share/novela";
    return "novela-data";
}

std::string DataFolder::path() {
    if (!overridden().empty()) return overridden();
    if (auto fromEnv = env("NOVELA_DATA_DIR"); !fromEnv.empty()) return withoutTrailingSeparator(fromEnv);
    return defaultPath();
}

void DataFolder::override(std::string folder) { overridden() = withoutTrailingSeparator(std::move(folder)); }

bool DataFolder::ensureExists() {
    std::error_code ec;
    std::filesystem::create_directories(path(), ec);
    // Creating a folder that already exists returns false without an error, so the result is
    // judged by looking for the folder.
    return std::filesystem::is_directory(path(), ec);
}

} // namespace engine
