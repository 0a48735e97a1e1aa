#pragma once

#include "story/NativeOp.h"
#include "story/Value.h"

namespace story {

class Program;

/// Evaluates the built-in operators with the reference player's rules for mixing types:
/// operands are promoted to the highest kind among them (bool < int < float < string), and a
/// numeric result is an int whenever it is whole.
class NativeOps {
public:
    /// Applies op to args[0] (and args[1] for binary operators). Throws StoryError on a type error.
    static Value apply(NativeOp op, Value* args, const Program& program);
};

} // namespace story
