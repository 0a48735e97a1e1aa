/*
 * Resolves a variable name to the value it stands for and stores new values, in a global slot or
 * in a frame's temporaries. A read makes one lookup at a time and hops along references until a
 * plain value turns up. A reassignment makes the same hops but keeps the name and context of the
 * last stop, because it needs a place to write to. A global slot that still holds kind None counts
 * as undeclared, so its name falls through to the running frame.
 */
#include "story/StoryVariables.h"

#include "story/InkList.h"
#include "story/StoryError.h"

#include <string>
#include <utility>
#include <vector>

namespace story {
namespace {

// References that lead on this often are a loop the story made, not a chain.
constexpr int kMaxReferenceHops = 1000;

} // namespace

// Makes a single lookup and does not follow references; the callers loop for that. The pointer
// leads into the globals or a frame's temporaries, so use it before either changes.
const Value* StoryVariables::find(std::int32_t name, std::int32_t context, const CallStack& callStack) const {
    if (context == 0 || context == -1) {
        const std::int32_t slot = program_.globalSlot(name);
        if (slot >= 0 && memory_.global(slot).kind != ValueKind::None) return &memory_.global(slot);
        if (context == 0) return nullptr;
    }
    const std::vector<Frame>& frames = callStack.frames();
    // Contexts count frames from 1, so context 3 reads frames[2]. With no frames, size() - 1 wraps
    // to a huge index, which the bounds check turns into null.
    const std::size_t index = context == -1 ? frames.size() - 1 : static_cast<std::size_t>(context - 1);
    if (index >= frames.size()) return nullptr;
    return frames[index].temp(name);
}

Value StoryVariables::get(std::int32_t name, const CallStack& callStack) const {
    const std::int32_t item = program_.listItemOfName(name);
    if (item >= 0 && !globalExists(name)) return Value::makeList(InkList{{item}, {}});
    const Value* v = find(name, -1, callStack);
    for (int hops = 0; v && v->kind == ValueKind::VariablePointer; ++hops) {
        // The check comes before the hop: 1001 references are followed and the next one throws.
        if (hops > kMaxReferenceHops) throw StoryError("variable references loop");
        v = find(v->id, v->context, callStack);
    }
    return v ? *v : Value{};
}

void StoryVariables::assign(const Op& op, Value value, CallStack& callStack) {
    std::int32_t name = op.a;
    std::int32_t context = -1;
    const bool declare = op.flags & AssignNewDeclaration;
    bool global = declare ? (op.flags & AssignGlobalDeclaration) != 0 : globalExists(name);

    if (declare) {
        if (value.kind == ValueKind::VariablePointer) {
            // A reference parameter: point straight at the variable, through any reference it holds.
            std::int32_t ctx = value.context;
            // Context -1 is relative to the running frame, so it is pinned to a fixed number
            // before being stored. For a non-global at depth 3 that is context 2, the frame below
            // the running one.
            if (ctx == -1) ctx = globalExists(value.id) ? 0 : static_cast<std::int32_t>(callStack.depth()) - 1;
            const Value* target = find(value.id, ctx, callStack);
            if (target && target->kind == ValueKind::VariablePointer) {
                value = *target;
            } else {
                value.context = ctx;
            }
        }
    } else {
        // Ends at the first variable that holds no reference, or at a missing one, which the store
        // below then creates or refuses.
        for (int hops = 0;; ++hops) {
            const Value* existing = find(name, context, callStack);
            if (!existing || existing->kind != ValueKind::VariablePointer) break;
            if (hops > kMaxReferenceHops) throw StoryError("variable references loop");
            name = existing->id;
            context = existing->context;
            global = context == 0;
        }
    }

    if (global) {
        const std::int32_t slot = program_.globalSlot(name);
        if (slot < 0) throw StoryError("no global variable named '" + std::string(program_.name(name)) + "'");
        // Has to come before the store, while the slot still holds the old list whose origins are
        // copied.
        keepListOrigins(program_, memory_.global(slot), value);
        memory_.setGlobal(slot, std::move(value));
    } else {
        setTemp(name, std::move(value), declare, context, callStack);
    }
}

bool StoryVariables::globalExists(std::int32_t name) const {
    const std::int32_t slot = program_.globalSlot(name);
    return slot >= 0 && memory_.global(slot).kind != ValueKind::None;
}

void StoryVariables::setTemp(std::int32_t name, Value value, bool declare, std::int32_t context, CallStack& callStack) {
    std::vector<Frame>& frames = callStack.frames();
    const std::size_t index = context == -1 ? frames.size() - 1 : static_cast<std::size_t>(context - 1);
    if (index >= frames.size())
        throw StoryError("no frame holds the temporary variable '" + std::string(program_.name(name)) + "'");
    Value* slot = frames[index].temp(name);
    if (!slot && !declare) throw StoryError("could not find temporary variable to set: " + std::string(program_.name(name)));
    // Declaring a temporary that the frame already has overwrites it, so a name keeps a single
    // entry in temps.
    if (slot) {
        keepListOrigins(program_, *slot, value);
        *slot = std::move(value);
    } else {
        frames[index].temps.push_back({name, std::move(value)});
    }
}

void StoryVariables::keepListOrigins(const Program& program, const Value& old, Value& incoming) {
    if (old.kind != ValueKind::List || incoming.kind != ValueKind::List || !incoming.isEmptyList()) return;
    incoming = Value::makeList(InkList{{}, old.list().originsIn(program)});
}

// Gives 0 for whatever is not a temporary of the running frame, even a name that no variable has.
std::int32_t StoryVariables::contextOf(std::int32_t name, const CallStack& callStack) const {
    return callStack.current().temps.empty() || !callStack.current().temp(name) ? 0
                                                                                : static_cast<std::int32_t>(callStack.depth());
}

} // namespace story
