#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace save {

/// What a save's temporary file adds to the save's own name: ".tmp-" and six letters or digits
/// that mkostemp picks ("player.data.tmp-a1B2c3").
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::size_t kTemporaryUniqueLength = 6;

/// The mkostemp template of the temporary files of the save at `path`.
inline std::string temporaryTemplate(const std::string& path) {
    return path + std::string(kTemporaryMark) + std::string(kTemporaryUniqueLength, 'X');
}

/// Whether `name`, an entry of a folder, is a temporary file of the save named `saveName` there.
inline bool isTemporaryOf(std::string_view name, std::string_view saveName) {
    const std::size_t prefix = saveName.size() + kTemporaryMark.size();
    if (name.size() != prefix + kTemporaryUniqueLength || !name.starts_with(saveName) ||
        name.substr(saveName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : name.substr(prefix))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace save
