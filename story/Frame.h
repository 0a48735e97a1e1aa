#pragma once

#include "story/Pointer.h"
#include "story/Value.h"

#include <cstdint>
#include <vector>

namespace story {

/// Why a frame was pushed, which decides what may pop it. Evaluation is a function the host
/// runs (Machine::evaluateFunction): its return ends the evaluation.
enum class FrameType : std::uint8_t { Tunnel, Function, Evaluation };

/// A temporary variable of one frame.
struct TempVariable {
    std::int32_t name;
    Value value;
};

/// One entry of a thread's call stack: where it is, and the temporaries it owns.
struct Frame {
    Pointer pointer;
    FrameType type = FrameType::Tunnel;
    bool inExpression = false;
    std::int32_t functionStartInOutput = 0; ///< output length when a function started, -1 once it wrote text
    std::vector<TempVariable> temps;

    /// The temporary with this name, or nullptr.
    Value* temp(std::int32_t name) {
        for (auto& t : temps)
            if (t.name == name) return &t.value;
        return nullptr;
    }
    const Value* temp(std::int32_t name) const {
        for (const auto& t : temps)
            if (t.name == name) return &t.value;
        return nullptr;
    }
};

/// A strand of flow with its own call stack; choices remember the thread they were made in.
struct Thread {
    std::vector<Frame> frames;
    Pointer previous;
    std::int32_t index = 0;
};

} // namespace story
