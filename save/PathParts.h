#pragma once

#include <string>

namespace save {

/// The folder of `path`: what comes before its last slash, "/" for a file at the root, "." for
/// a bare name.
inline std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

/// The last part of `path`: its name within its folder.
inline std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace save
