#pragma once

#include "story/CallStack.h"
#include "story/Op.h"
#include "story/Program.h"
#include "story/StoryMemory.h"
#include "story/Value.h"

#include <cstdint>

namespace story {

/// Reads and sets the story's variables: globals in StoryMemory, temporaries in the frames of
/// the running thread. A variable may hold a reference to another (a ref parameter); reading
/// and setting follow it to the variable it names.
///
/// A reference names its variable by context: 0 for the globals, n for the n-th frame of the
/// running thread (from 1), -1 for "a declared global of that name, or else the running frame".
/// A name that is no global may be a LIST item's ("red", "colours.red"): it reads as a list of
/// that one item, ahead of a temporary of the same name, as in the reference player.
class StoryVariables {
public:
    /// Works on the program's names and the memory's globals; both must outlive this.
    StoryVariables(const Program& program, StoryMemory& memory) : program_(program), memory_(memory) {}

    /// The value of the variable with this name as the running frame sees it, references
    /// followed; kind None when there is no such variable.
    Value get(std::int32_t name, const CallStack& callStack) const;
    /// Runs an assignment op (a declaration or a reassignment) with this value.
    void assign(const Op& op, Value value, CallStack& callStack);
    /// The context a reference to this name made in the running frame points into.
    std::int32_t contextOf(std::int32_t name, const CallStack& callStack) const;
    /// An empty list stored over a list keeps the LISTs of the old one, so LIST_ALL of a
    /// variable set to () still knows its LIST.
    static void keepListOrigins(const Program& program, const Value& old, Value& incoming);

private:
    const Value* find(std::int32_t name, std::int32_t context, const CallStack& callStack) const;
    bool globalExists(std::int32_t name) const;
    void setTemp(std::int32_t name, Value value, bool declare, std::int32_t context, CallStack& callStack);

    const Program& program_;
    StoryMemory& memory_;
};

} // namespace story
