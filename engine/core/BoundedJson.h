#pragma once
#include <cstddef>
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
};

} // namespace engine
