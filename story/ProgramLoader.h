#pragma once

#include "story/Program.h"

#include <memory>

namespace story {

class JsonReader;

/// Turns the JSON of a compiled story into a Program, refusing what the runtime cannot play.
/// It parses; CommandNames says what the strings and keys mean, and ProgramLinker ties the
/// parsed containers together once all are read.
class ProgramLoader {
public:
    /// Reads a whole story from reader. Throws StoryError when the story is not playable.
    static std::unique_ptr<Program> load(JsonReader& reader);

private:
    struct State;
};

} // namespace story
