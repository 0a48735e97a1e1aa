#pragma once

#include "story/CallStack.h"
#include "story/OutputStream.h"
#include "story/Pointer.h"
#include "story/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace story {

/// What a Machine changes while it plays, apart from StoryMemory, which journals its own
/// changes. Looking ahead past a line copies this whole and may put it back.
struct PlayState {
    /// A choice the flow has reached, with the thread it continues in once taken.
    struct PendingChoice {
        std::string text;
        std::vector<std::string> tags;
        Pointer target;
        Thread thread;
        bool invisibleDefault = false;
    };
    /// The single values the flow keeps between steps.
    struct Registers {
        std::int32_t turnIndex = -1;
        double storySeed = 0;
        double previousRandom = 0;
        bool didSafeExit = false;
        Pointer diverted;
    };

    /// Ready to play from start.
    explicit PlayState(Pointer start) : callStack(start) {}

    CallStack callStack;
    std::vector<Value> evaluation;
    OutputStream output;
    std::vector<PendingChoice> pending;
    Registers registers;
};

} // namespace story
