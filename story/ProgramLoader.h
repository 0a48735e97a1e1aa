#pragma once

#include "story/Program.h"

#include <memory>
#include <string_view>

namespace story {

/// Turns the JSON of a compiled story into a Program, refusing what the runtime cannot play.
class ProgramLoader {
public:
    /// Loads JSON text that has at least simdjson's padding readable after its end
    /// (pass padded = false to have it copied first). Throws StoryError when the story is not playable.
    static std::unique_ptr<Program> load(std::string_view json, bool padded = false);

private:
    struct State;
};

} // namespace story
