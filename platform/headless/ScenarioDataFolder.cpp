/*
 * Makes a uniquely named directory on construction, gives out paths directly inside it, and
 * deletes the whole tree on destruction.
 */
#include "platform/headless/ScenarioDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Error.h"

namespace headless {

ScenarioDataFolder::ScenarioDataFolder(const std::string& parent) {
    std::error_code ec;
    std::filesystem::path within = parent;
    if (within.empty()) within = std::filesystem::temp_directory_path(ec);
    else std::filesystem::create_directories(within, ec);
    // Covers both branches above, since each reports through the same error code.
    if (ec) throw engine::Error("no folder for the scenario's data: " + ec.message());
    const std::string pattern = (within / "novela-scenario-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // null character.
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw engine::Error("cannot make a data folder " + pattern + ": " + std::generic_category().message(errno));
    path_ = name.data();
}

ScenarioDataFolder::~ScenarioDataFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScenarioDataFolder::entry(const std::string& name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        throw engine::Error("\"" + name + "\" is not a file name in the data folder");
    return path_ + "/" + name;
}

} // namespace headless
