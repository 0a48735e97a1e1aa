#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonError.h"

namespace engine {

/// Parses the JSON the game reads from files (scenes, input sets, the build list) with the
/// limits a hostile file needs: nesting is refused past a depth before anything is built, so
/// neither the parser nor a loader that walks the result can run out of stack, and a number
/// too large for a double is an error with its place instead of a library exception.
class BoundedJson {
public:
    using Json = nlohmann::ordered_json;

    /// How deep arrays and objects may nest; the game's own files stay under 15.
    static constexpr std::size_t kMaxDepth = 64;

    /// The document in TEXT; throws JsonError naming the line and column (and, for a bad
    /// number, the key path) of the first fault.
    static Json parse(std::string_view text, std::size_t maxDepth = kMaxDepth);

    /// What reading a small JSON file of the player's came to: nothing there at all (a first
    /// start, say), the document, or one line saying why it cannot be used, without the file's
    /// name, which the caller puts in front.
    struct FileRead {
        bool missing = false;
        Json doc;
        std::string problem;
    };
    /// Reads the file at PATH whole (a regular file of at most MAXBYTES, readWholeFile) and
    /// parses it within MAXDEPTH. Never throws.
    static FileRead readFile(const std::string& path, std::size_t maxBytes, std::size_t maxDepth);
};

} // namespace engine
