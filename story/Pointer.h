#pragma once

#include <cstdint>

namespace story {

/// A place in the story: a container and an index into its content.
/// Index -1 stands for the container itself, as a divert to a named target leaves it.
struct Pointer {
    std::int32_t container = -1;
    std::int32_t index = -1;

    /// True when the pointer points nowhere (the flow has stopped).
    bool isNull() const { return container < 0; }
    bool operator==(const Pointer&) const = default;
};

} // namespace story
