#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// A lone "/" is kept, so the root folder does not turn into an empty path.
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

/// The variable's value when it names an absolute path; empty when it is unset, empty or
/// relative, which the XDG rules all treat alike.
std::string absolutePathIn(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/') return {};
    return withoutTrailingSeparator(v);
}

} // namespace

DataFolder DataFolder::fromEnvironment() {
    if (const char* chosen = std::getenv("NOVELA_DATA_DIR"); chosen && *chosen) return DataFolder(chosen);
    if (auto xdg = absolutePathIn("XDG_DATA_HOME"); !xdg.empty()) return DataFolder(xdg + "/novela");
    if (auto home = absolutePathIn("HOME"); !home.empty()) return DataFolder(home + "/.local/share/novela");
    return DataFolder("novela-data");
}

DataFolder::DataFolder(std::string path) : path_(withoutTrailingSeparator(std::move(path))) {}

bool DataFolder::ensureExists() const {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    return std::filesystem::is_directory(path_, ec);
}

} // namespace engine
