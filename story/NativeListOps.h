#pragma once

#include "story/NativeOp.h"
#include "story/Value.h"

namespace story {

class Program;

/// The built-in operators and functions applied to lists, with the reference player's rules:
/// two lists combine as sets (union, difference, intersection, containment) and compare by their
/// smallest and largest values; a list plus or minus an int moves each item that many places
/// along its LIST; "and" and "or" take any operand's truth; nothing else mixes a list with
/// another kind.
class NativeListOps {
public:
    /// Applies op to args[0] (and args[1] for binary operators), at least one of them a list.
    /// Throws StoryError on a type error.
    static Value apply(NativeOp op, Value* args, const Program& program);
};

} // namespace story
