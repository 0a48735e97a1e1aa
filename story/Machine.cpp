#include "story/Machine.h"

#include "story/InkRandom.h"
#include "story/NativeOp.h"
#include "story/NativeOps.h"
#include "story/NotANumberError.h"
#include "story/StoryError.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace story {
namespace {

// Limits that no sensible story comes near; they turn runaway content (endless recursion, a
// loop that keeps pushing values or text) into a StoryError before memory runs out.
constexpr std::size_t kMaxFrames = 10000;
constexpr std::size_t kMaxThreads = 1000;
constexpr std::size_t kMaxChoices = 1000;
constexpr std::size_t kMaxValues = 100000;
constexpr std::size_t kMaxLinePieces = 1000000;
constexpr std::size_t kMaxLineBytes = 64u << 20;
constexpr double kMaxSafeInteger = 9007199254740991.0;

const char* popName(FrameType t) {
    return t == FrameType::Function ? "function return statement (~ return)" : "tunnel onwards statement (->->)";
}

std::string trimInline(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

} // namespace

Machine::Machine(const Program& program)
    : program_(program),
      memory_(program.containerCount(), program.globalCount()),
      callStack_(Pointer{Program::root, 0}),
      snapshot_{CallStack(Pointer{Program::root, 0}), {}, {}, {}, {}} {
    // Without a seed from the game, start somewhere different each run, as the reference does.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    registers_.storySeed = std::fmod(InkRandom(static_cast<double>(ms)).next(), 100.0);

    if (program_.globalDeclarations() >= 0) {
        Pointer start = currentPointer();
        choosePath({program_.globalDeclarations(), 0}, false);
        continueInternal();
        currentPointer() = start;
    }
}

const std::string& Machine::continueLine() {
    if (!canContinue()) throw StoryError("cannot continue: the story has ended or waits for a choice");
    try {
        continueInternal();
    } catch (const StoryError&) {
        broken_ = true;
        throw;
    }
    // A line that ended by going back to its snapshot has the text worked out there already.
    if (restoredLine_) lineText_.swap(snapshotText_);
    else output_.text(lineText_);
    output_.tags(lineTags_);
    return lineText_;
}

const std::vector<Choice>& Machine::choices() {
    if (choicesDirty_) {
        choices_.clear();
        for (const PendingChoice& p : pending_) {
            if (p.invisibleDefault) continue;
            Choice c;
            c.text = p.text;
            c.index = static_cast<int>(choices_.size());
            c.tags = p.tags;
            choices_.push_back(std::move(c));
        }
        choicesDirty_ = false;
    }
    return choices_;
}

void Machine::choose(int index) {
    const auto& open = choices();
    if (index < 0 || static_cast<std::size_t>(index) >= open.size())
        throw StoryError("choice index " + std::to_string(index) + " is out of range: " +
                         std::to_string(open.size()) + " choices are open");
    int seen = -1;
    for (const PendingChoice& p : pending_) {
        if (p.invisibleDefault || ++seen != index) continue;
        Pointer target = p.target;
        callStack_.setThread(p.thread);
        choosePath(target, true);
        return;
    }
}

std::int64_t Machine::seed() const {
    // SEED_RANDOM takes any whole number the story computes; report one that fits.
    const double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(registers_.storySeed, -limit, limit));
}

void Machine::continueInternal() {
    registers_.didSafeExit = false;
    restoredLine_ = false;
    output_.clear();
    steps_ = 0;

    bool endsInNewline = false;
    do {
        try {
            endsInNewline = continueSingleStep();
        } catch (const NotANumberError&) {
            throw;
        } catch (const StoryError&) {
            if (!snapshotActive_) throw;
            // A fault while looking past a finished line belongs to the next line: this one is
            // given as it was, and the next continue meets the fault again, as in the reference.
            broken_ = false;
            restoreSnapshot();
            registers_.didSafeExit = false;
            return;
        }
        if (endsInNewline) break;
    } while (canContinue());

    if (endsInNewline || !canContinue()) {
        if (snapshotActive_) restoreSnapshot();
        if (!canContinue()) {
            if (callStack_.canPopThread()) fail("a thread is still open at the end of the flow");
            if (pending_.empty() && !registers_.didSafeExit) {
                if (callStack_.canPop(FrameType::Tunnel))
                    fail("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
                if (callStack_.canPop(FrameType::Function))
                    fail("unexpectedly reached end of content. Do you need a '~ return'?");
                if (!callStack_.canPop()) fail("ran out of content. Do you need a '-> DONE' or '-> END'?");
                fail("unexpectedly reached end of content");
            }
        }
        registers_.didSafeExit = false;
    }
}

bool Machine::continueSingleStep() {
    if (++steps_ > stepLimit_)
        fail("the story took " + std::to_string(stepLimit_) + " steps without finishing a line");
    step();
    // The limits are far from anything real, so looking every few dozen steps is plenty.
    if ((steps_ & 31) == 0) checkLimits();
    if (!canContinue()) followDefaultInvisibleChoice();

    if (!output_.inStringEvaluation()) {
        if (snapshotActive_) {
            Change change = newlineChange();
            if (change == Change::Extended) {
                // The next line has begun: go back to where this one ended.
                restoreSnapshot();
                return true;
            }
            if (change == Change::NewlineRemoved) discardSnapshot();
        }
        if (output_.endsInNewline()) {
            if (canContinue()) {
                if (!snapshotActive_) takeSnapshot();
            } else {
                discardSnapshot();
            }
        }
    }
    return false;
}

void Machine::step() {
    Pointer p = currentPointer();
    if (p.isNull()) return;

    // Entering a container counts a visit; keep going down to its first item.
    const Op* op = nullptr;
    for (;;) {
        const ContainerInfo& c = program_.container(p.container);
        std::int32_t inner = -1;
        if (p.index < 0 || c.size == 0) {
            inner = p.container;
        } else if (static_cast<std::uint32_t>(p.index) < c.size) {
            const Op& o = program_.op(p.container, p.index);
            if (o.code == OpCode::Container) inner = o.a;
            else op = &o;
        }
        if (inner < 0) break;
        visitContainer(inner, true);
        if (program_.container(inner).size == 0) break;
        p = {inner, 0};
    }
    currentPointer() = p;
    if (!op) {
        nextContent();
        return;
    }

    const bool logic = performLogic(*op);
    if (currentPointer().isNull()) return;
    if (!logic) {
        if (op->code == OpCode::ChoicePoint) processChoice(*op);
        else pushContent(*op);
    }
    nextContent();
    // A thread starts after the pointer has moved on, so it returns to what follows.
    if (op->code == OpCode::StartThread) callStack_.pushThread();
}

void Machine::checkLimits() {
    if (evaluation_.size() > kMaxValues) fail("the evaluation stack holds more than " + std::to_string(kMaxValues) + " values");
    if (callStack_.threadCount() > kMaxThreads) fail("more than " + std::to_string(kMaxThreads) + " threads are open");
    if (static_cast<std::size_t>(output_.size()) > kMaxLinePieces || output_.bufferBytes() > kMaxLineBytes)
        fail("a line grew too long without ending (runaway output?)");
}

void Machine::pushContent(const Op& op) {
    if (inExpression()) {
        Value v;
        switch (op.code) {
        case OpCode::Text:
        case OpCode::Newline: v = Value::makeString(std::string(program_.text(op.a))); break;
        case OpCode::IntValue: v = Value::makeInt(program_.number(op.a)); break;
        case OpCode::FloatValue: v = Value::makeFloat(program_.number(op.a)); break;
        case OpCode::BoolValue: v = Value::makeBool(op.a != 0); break;
        case OpCode::DivertTargetValue:
            v.kind = ValueKind::DivertTarget;
            v.id = op.a;
            break;
        case OpCode::VariablePointerValue:
            v.kind = ValueKind::VariablePointer;
            v.id = op.a;
            v.context = op.b == -1 ? contextForVariable(op.a) : op.b;
            break;
        case OpCode::Void: v.kind = ValueKind::Void; break;
        case OpCode::LegacyTag:
            v.kind = ValueKind::Tag;
            v.text = std::string(program_.text(op.a));
            break;
        default: fail("glue inside an expression");
        }
        push(std::move(v));
        return;
    }
    switch (op.code) {
    case OpCode::Text:
    case OpCode::Newline: {
        std::string_view t = program_.text(op.a);
        output_.pushText({t.data(), 0, static_cast<std::uint32_t>(t.size())}, program_.textFlags(op.a), callStack_.frames());
        break;
    }
    case OpCode::Glue: output_.pushGlue(); break;
    case OpCode::LegacyTag: {
        std::string_view t = program_.text(op.a);
        output_.pushTag({t.data(), 0, static_cast<std::uint32_t>(t.size())});
        break;
    }
    default: break;  // numbers and targets outside an expression print nothing
    }
}

void Machine::pushOutputText(std::string_view text) {
    TextPiece piece = output_.own(text);
    output_.pushText(piece, textFlagsOf(text), callStack_.frames());
}

bool Machine::performLogic(const Op& op) {
    switch (op.code) {
    case OpCode::Divert: {
        if (op.flags & DivertConditional) {
            if (!truthy(pop())) return true;
        }
        if (op.flags & DivertVariableTarget) {
            Value v = variable(op.a);
            if (v.kind == ValueKind::None)
                fail("tried to divert using a target from a variable that could not be found (" +
                     std::string(program_.name(op.a)) + ")");
            if (v.kind != ValueKind::DivertTarget)
                fail("tried to divert to a target from a variable, but the variable (" +
                     std::string(program_.name(op.a)) + ") didn't contain a divert target");
            registers_.diverted = program_.divertTarget(v.id).pointer;
        } else {
            registers_.diverted = {op.a, op.b};
        }
        if (op.flags & DivertPushes) {
            if (callStack_.depth() >= kMaxFrames) fail("the call stack is too deep (runaway recursion?)");
            callStack_.push((op.flags & DivertTunnel) ? FrameType::Tunnel : FrameType::Function, output_.size());
        }
        if (registers_.diverted.isNull()) fail("divert resolution failed");
        return true;
    }
    case OpCode::EvalStart:
        if (inExpression()) fail("already in expression evaluation");
        inExpression() = true;
        return true;
    case OpCode::EvalEnd:
        if (!inExpression()) fail("not in expression evaluation");
        inExpression() = false;
        return true;
    case OpCode::EvalOutput:
        if (!evaluation_.empty()) {
            Value v = pop();
            if (v.kind != ValueKind::Void) {
                scratch_.clear();
                v.appendText(program_, scratch_);
                pushOutputText(scratch_);
            }
        }
        return true;
    case OpCode::NoOp:
    case OpCode::StartThread: return true;
    case OpCode::Duplicate: {
        Value copy = peek();
        push(std::move(copy));
        return true;
    }
    case OpCode::PopEvaluatedValue:
        // Dropping a value that is not there is harmless, and the reference player allows it.
        if (!evaluation_.empty()) evaluation_.pop_back();
        return true;
    case OpCode::PopFunction:
    case OpCode::PopTunnel: {
        const FrameType type = op.code == OpCode::PopFunction ? FrameType::Function : FrameType::Tunnel;
        Pointer override;
        if (type == FrameType::Tunnel) {
            Value v = pop();
            if (v.kind == ValueKind::DivertTarget) override = program_.divertTarget(v.id).pointer;
            else if (v.kind != ValueKind::Void) fail("expected void or a divert target after '->->'");
        }
        if (!callStack_.canPop() || callStack_.current().type != type) {
            std::string expected = callStack_.canPop() ? popName(callStack_.current().type) : "end of flow (-> END or choice)";
            fail(std::string("found ") + popName(type) + ", when expected " + expected);
        }
        popCallStack();
        if (!override.isNull()) registers_.diverted = override;
        return true;
    }
    case OpCode::BeginString:
        output_.pushMarker(OutputStream::Kind::BeginString);
        if (!inExpression()) fail("expected to be in an expression when evaluating a string");
        inExpression() = false;
        return true;
    case OpCode::EndString: {
        std::string s;
        output_.endString(s);
        inExpression() = true;
        push(Value::makeString(std::move(s)));
        return true;
    }
    case OpCode::BeginTag: output_.pushMarker(OutputStream::Kind::BeginTag); return true;
    case OpCode::EndTag:
        if (output_.inStringEvaluation()) {
            // A tag on a choice line: it belongs to the choice, which collects it from the stack.
            Value tag;
            tag.kind = ValueKind::Tag;
            output_.endTagInString(tag.text);
            push(std::move(tag));
        } else {
            output_.pushMarker(OutputStream::Kind::EndTag);
        }
        return true;
    case OpCode::ChoiceCount: push(Value::makeInt(static_cast<double>(pending_.size()))); return true;
    case OpCode::Turns: push(Value::makeInt(registers_.turnIndex + 1)); return true;
    case OpCode::TurnsSince:
    case OpCode::ReadCount: {
        Value target = pop();
        if (target.kind != ValueKind::DivertTarget) {
            scratch_.clear();
            target.appendText(program_, scratch_);
            fail("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " + scratch_);
        }
        const DivertTarget& t = program_.divertTarget(target.id);
        if (t.countContainer < 0)
            fail("no container to count at " + std::string(program_.text(t.path)));
        push(Value::makeInt(op.code == OpCode::TurnsSince ? turnsSince(t.countContainer) : visitCount(t.countContainer)));
        return true;
    }
    case OpCode::Random: {
        Value maxV = pop();
        Value minV = pop();
        if (minV.kind != ValueKind::Int) fail("invalid value for the minimum parameter of RANDOM(min, max)");
        if (maxV.kind != ValueKind::Int) fail("invalid value for the maximum parameter of RANDOM(min, max)");
        const double range = maxV.number - minV.number + 1;
        if (!std::isfinite(range) || range > kMaxSafeInteger)
            fail("RANDOM was called with a range that exceeds the size that ink numbers can use");
        if (range <= 0) fail("RANDOM was called with a maximum smaller than its minimum");
        InkRandom random(registers_.storySeed + registers_.previousRandom);
        const double next = random.next();
        push(Value::makeInt(std::fmod(next, range) + minV.number));
        registers_.previousRandom = next;
        return true;
    }
    case OpCode::SeedRandom: {
        Value seed = pop();
        if (seed.kind != ValueKind::Int) fail("invalid value passed to SEED_RANDOM");
        registers_.storySeed = seed.number;
        registers_.previousRandom = 0;
        Value v;
        v.kind = ValueKind::Void;
        push(std::move(v));
        return true;
    }
    case OpCode::VisitIndex: push(Value::makeInt(visitCount(currentPointer().container) - 1)); return true;
    case OpCode::SequenceShuffleIndex: push(Value::makeInt(shuffleIndex())); return true;
    case OpCode::Done:
        if (callStack_.canPopThread()) {
            callStack_.popThread();
        } else {
            registers_.didSafeExit = true;
            currentPointer() = {};
        }
        return true;
    case OpCode::End: forceEnd(); return true;
    case OpCode::VariableAssignment: assign(op, pop()); return true;
    case OpCode::VariableReference: {
        Value v = variable(op.a);
        if (v.kind == ValueKind::None) fail("variable not found: '" + std::string(program_.name(op.a)) + "'");
        push(std::move(v));
        return true;
    }
    case OpCode::ReadCountReference: push(Value::makeInt(visitCount(op.a))); return true;
    case OpCode::Native: {
        const auto nop = static_cast<NativeOp>(op.a);
        const NativeOpInfo& info = nativeOpInfo(nop);
        const std::size_t n = info.arity;
        if (evaluation_.size() < n) fail("not enough values for " + std::string(info.name));
        Value args[2];
        for (std::size_t i = 0; i < n; ++i) args[i] = std::move(evaluation_[evaluation_.size() - n + i]);
        evaluation_.resize(evaluation_.size() - n);
        push(NativeOps::apply(nop, args, program_));
        return true;
    }
    default: return false;
    }
}

void Machine::nextContent() {
    // A loop, not recursion: content can end many nested functions at once.
    for (;;) {
        callStack_.thread().previous = currentPointer();
        if (!registers_.diverted.isNull()) {
            currentPointer() = registers_.diverted;
            registers_.diverted = {};
            visitChangedContainersDueToDivert();
            if (!currentPointer().isNull()) return;
        }
        if (incrementPointer()) return;
        if (callStack_.canPop(FrameType::Function)) {
            // Falling off the end of a function returns nothing.
            popCallStack();
            if (inExpression()) {
                Value v;
                v.kind = ValueKind::Void;
                push(std::move(v));
            }
        } else if (callStack_.canPopThread()) {
            callStack_.popThread();
        } else {
            return;
        }
        if (currentPointer().isNull()) return;
    }
}

bool Machine::incrementPointer() {
    Pointer p = currentPointer();
    if (p.isNull()) return false;
    ++p.index;
    bool ok = true;
    while (static_cast<std::uint32_t>(p.index) >= program_.container(p.container).size) {
        ok = false;
        const ContainerInfo& c = program_.container(p.container);
        if (c.parent < 0 || c.indexInParent < 0) break;
        p = {c.parent, c.indexInParent + 1};
        ok = true;
    }
    currentPointer() = ok ? p : Pointer{};
    return ok;
}

void Machine::visitContainer(std::int32_t container, bool atStart) {
    const ContainerInfo& c = program_.container(container);
    if (!(c.countFlags & CountStartOnly) || atStart) {
        if (c.countFlags & CountVisits) memory_.addVisit(container);
        if (c.countFlags & CountTurns) memory_.setTurnOfVisit(container, registers_.turnIndex);
    }
}

void Machine::visitChangedContainersDueToDivert() {
    const Pointer prev = callStack_.thread().previous;
    const Pointer cur = currentPointer();
    if (cur.isNull() || cur.index == -1) return;

    // Containers that held the previous position were not newly entered.
    ancestors_.clear();
    if (!prev.isNull()) {
        std::int32_t a = prev.container;
        const ContainerInfo& pc = program_.container(prev.container);
        if (prev.index < 0 || pc.size == 0) {
            a = prev.container;
        } else if (static_cast<std::uint32_t>(prev.index) < pc.size) {
            const Op& o = program_.op(prev.container, prev.index);
            if (o.code == OpCode::Container) a = o.a;
        }
        for (; a >= 0; a = program_.container(a).parent) ancestors_.push_back(a);
    }

    const ContainerInfo& cc = program_.container(cur.container);
    std::int32_t ancestor;
    bool childIsFirst;
    if (cc.size == 0) {
        ancestor = cc.parent;
        childIsFirst = cc.indexInParent == 0;
    } else if (static_cast<std::uint32_t>(cur.index) < cc.size) {
        ancestor = cur.container;
        childIsFirst = cur.index == 0;
    } else {
        return;
    }

    bool allAtStart = true;
    while (ancestor >= 0) {
        const ContainerInfo& a = program_.container(ancestor);
        const bool known = std::find(ancestors_.begin(), ancestors_.end(), ancestor) != ancestors_.end();
        if (known && !(a.countFlags & CountStartOnly)) break;
        const bool entering = a.size > 0 && childIsFirst && allAtStart;
        if (!entering) allAtStart = false;
        visitContainer(ancestor, entering);
        childIsFirst = a.indexInParent == 0;
        ancestor = a.parent;
    }
}

void Machine::choosePath(Pointer target, bool incrementTurn) {
    pending_.clear();
    choicesDirty_ = true;
    if (!target.isNull() && target.index == -1) target.index = 0;
    currentPointer() = target;
    if (incrementTurn) ++registers_.turnIndex;
    visitChangedContainersDueToDivert();
}

bool Machine::followDefaultInvisibleChoice() {
    if (pending_.empty()) return false;
    for (const PendingChoice& p : pending_)
        if (!p.invisibleDefault) return false;
    Pointer target = pending_[0].target;
    callStack_.setThread(pending_[0].thread);
    choosePath(target, false);
    return true;
}

void Machine::processChoice(const Op& op) {
    bool show = true;
    if (op.flags & ChoiceHasCondition) {
        if (!truthy(pop())) show = false;
    }
    std::string startText, choiceOnlyText;
    std::vector<std::string> tags;
    if (op.flags & ChoiceHasChoiceOnlyContent) choiceOnlyText = popChoiceText(tags);
    if (op.flags & ChoiceHasStartContent) startText = popChoiceText(tags);
    const ChoicePointInfo& point = program_.choicePoint(op.a);
    if ((op.flags & ChoiceOnceOnly) && visitCount(point.onceContainer) > 0) show = false;
    // The content was consumed above either way, so it never reaches the output.
    if (!show) return;

    PendingChoice choice;
    choice.target = point.target;
    choice.thread = callStack_.fork();
    std::reverse(tags.begin(), tags.end());
    choice.tags = std::move(tags);
    choice.text = trimInline(startText + choiceOnlyText);
    choice.invisibleDefault = op.flags & ChoiceIsInvisibleDefault;
    if (pending_.size() >= kMaxChoices) fail("more than " + std::to_string(kMaxChoices) + " choices are open");
    pending_.push_back(std::move(choice));
    choicesDirty_ = true;
}

std::string Machine::popChoiceText(std::vector<std::string>& tags) {
    Value text = pop();
    if (text.kind != ValueKind::String) fail("expected the text of a choice on the evaluation stack");
    while (!evaluation_.empty() && evaluation_.back().kind == ValueKind::Tag) {
        tags.push_back(std::move(evaluation_.back().text));
        evaluation_.pop_back();
    }
    return std::move(text.text);
}

void Machine::popCallStack() {
    if (callStack_.current().type == FrameType::Function)
        output_.trimFunctionEnd(callStack_.current().functionStartInOutput);
    callStack_.pop();
}

void Machine::forceEnd() {
    callStack_.reset();
    pending_.clear();
    choicesDirty_ = true;
    currentPointer() = {};
    callStack_.thread().previous = {};
    registers_.didSafeExit = true;
}

Value Machine::pop() {
    if (evaluation_.empty()) fail("the evaluation stack is empty");
    Value v = std::move(evaluation_.back());
    evaluation_.pop_back();
    return v;
}

const Value& Machine::peek() const {
    if (evaluation_.empty()) const_cast<Machine*>(this)->fail("the evaluation stack is empty");
    return evaluation_.back();
}

bool Machine::truthy(const Value& v) const {
    switch (v.kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float: return v.number != 0;
    case ValueKind::String: return !v.text.empty();
    case ValueKind::DivertTarget:
        const_cast<Machine*>(this)->fail("a divert target (to " + std::string(program_.text(program_.divertTarget(v.id).path)) +
                                         ") cannot be used as a condition");
    case ValueKind::VariablePointer: const_cast<Machine*>(this)->fail("a variable pointer cannot be used as a condition");
    default: return false;
    }
}

const Value* Machine::rawVariable(std::int32_t name, std::int32_t context) {
    if (context == 0 || context == -1) {
        const std::int32_t slot = program_.globalSlot(name);
        if (slot >= 0 && memory_.global(slot).kind != ValueKind::None) return &memory_.global(slot);
        if (context == 0) return nullptr;
    }
    std::vector<Frame>& frames = callStack_.frames();
    const std::size_t index = context == -1 ? frames.size() - 1 : static_cast<std::size_t>(context - 1);
    if (index >= frames.size()) return nullptr;
    return frames[index].temp(name);
}

Value Machine::variable(std::int32_t name, std::int32_t context) {
    const Value* v = rawVariable(name, context);
    for (int hops = 0; v && v->kind == ValueKind::VariablePointer; ++hops) {
        if (hops > 1000) fail("variable references loop");
        v = rawVariable(v->id, v->context);
    }
    return v ? *v : Value{};
}

void Machine::assign(const Op& op, Value value) {
    std::int32_t name = op.a;
    std::int32_t context = -1;
    const bool declare = op.flags & AssignNewDeclaration;
    bool global = declare ? (op.flags & AssignGlobalDeclaration) != 0 : globalExists(name);

    if (declare) {
        if (value.kind == ValueKind::VariablePointer) {
            // A reference parameter: point straight at the variable, through any reference it holds.
            std::int32_t ctx = value.context;
            if (ctx == -1) ctx = globalExists(value.id) ? 0 : static_cast<std::int32_t>(callStack_.depth()) - 1;
            const Value* target = rawVariable(value.id, ctx);
            if (target && target->kind == ValueKind::VariablePointer) {
                value = *target;
            } else {
                value.context = ctx;
            }
        }
    } else {
        for (int hops = 0;; ++hops) {
            const Value* existing = rawVariable(name, context);
            if (!existing || existing->kind != ValueKind::VariablePointer) break;
            if (hops > 1000) fail("variable references loop");
            name = existing->id;
            context = existing->context;
            global = context == 0;
        }
    }

    if (global) {
        const std::int32_t slot = program_.globalSlot(name);
        if (slot < 0) fail("no global variable named '" + std::string(program_.name(name)) + "'");
        memory_.setGlobal(slot, std::move(value));
    } else {
        setTemp(name, std::move(value), declare, context);
    }
}

bool Machine::globalExists(std::int32_t name) const {
    const std::int32_t slot = program_.globalSlot(name);
    return slot >= 0 && memory_.global(slot).kind != ValueKind::None;
}

void Machine::setTemp(std::int32_t name, Value value, bool declare, std::int32_t context) {
    std::vector<Frame>& frames = callStack_.frames();
    const std::size_t index = context == -1 ? frames.size() - 1 : static_cast<std::size_t>(context - 1);
    if (index >= frames.size()) fail("no frame holds the temporary variable '" + std::string(program_.name(name)) + "'");
    Value* slot = frames[index].temp(name);
    if (!slot && !declare) fail("could not find temporary variable to set: " + std::string(program_.name(name)));
    if (slot) *slot = std::move(value);
    else frames[index].temps.push_back({name, std::move(value)});
}

std::int32_t Machine::contextForVariable(std::int32_t name) {
    return callStack_.current().temps.empty() || !callStack_.current().temp(name) ? 0
                                                                                  : static_cast<std::int32_t>(callStack_.depth());
}

std::int32_t Machine::visitCount(std::int32_t container) {
    if (container < 0 || !(program_.container(container).countFlags & CountVisits))
        fail("read count for " + pathOf(container) + " unknown; the story may need compiling with visit counting");
    return memory_.visits(container);
}

std::int32_t Machine::turnsSince(std::int32_t container) {
    if (!(program_.container(container).countFlags & CountTurns))
        fail("TURNS_SINCE() for " + pathOf(container) + " unknown; the story may need compiling with visit counting");
    const std::int32_t turn = memory_.turnOfVisit(container);
    return turn == StoryMemory::never ? -1 : registers_.turnIndex - turn;
}

std::int32_t Machine::shuffleIndex() {
    Value countOfElements = pop();
    Value seqCount = pop();
    if (countOfElements.kind != ValueKind::Int || seqCount.kind != ValueKind::Int)
        fail("expected the number of elements in a sequence for its shuffle index");
    const double n = countOfElements.number;
    const double count = seqCount.number;
    if (n <= 0 || n > 1'000'000) fail("a shuffle needs between 1 and a million elements");
    // The same path, loop and seed always give the same order; each loop through it shuffles anew.
    const double loopIndex = count / n;
    const double iteration = std::fmod(count, n);
    const double seed = std::floor(program_.container(currentPointer().container).pathHash + loopIndex + registers_.storySeed);
    InkRandom random(seed);
    ancestors_.clear();  // reused as the list of unpicked indices
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(n); ++i) ancestors_.push_back(i);
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(iteration); ++i) {
        const auto chosen = static_cast<std::size_t>(std::fmod(random.next(), static_cast<double>(ancestors_.size())));
        const std::int32_t index = ancestors_[chosen];
        ancestors_.erase(ancestors_.begin() + static_cast<long>(chosen));
        if (i == static_cast<std::int32_t>(iteration)) return index;
    }
    fail("shuffle index out of range");
}

std::string Machine::pathOf(std::int32_t container) const {
    if (container < 0) return "(no container)";
    std::vector<std::int32_t> chain;
    for (std::int32_t c = container; c > Program::root; c = program_.container(c).parent) chain.push_back(c);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += std::to_string(program_.container(*it).indexInParent);
    }
    return out.empty() ? "the top level" : "container " + out;
}

void Machine::takeSnapshot() {
    snapshot_.callStack = callStack_;
    snapshot_.evaluation = evaluation_;
    snapshot_.output = output_;
    snapshot_.choices = pending_;
    snapshot_.registers = registers_;
    memory_.beginJournal();
    snapshotActive_ = true;
    output_.text(snapshotText_);
    snapshotTags_ = output_.tagCount();
    output_.mark();
    checkedVersion_ = output_.version();
    checkedChange_ = Change::None;
}

void Machine::restoreSnapshot() {
    std::swap(callStack_, snapshot_.callStack);
    std::swap(evaluation_, snapshot_.evaluation);
    std::swap(output_, snapshot_.output);
    std::swap(pending_, snapshot_.choices);
    registers_ = snapshot_.registers;
    memory_.rollback();
    snapshotActive_ = false;
    restoredLine_ = true;
    choicesDirty_ = true;
    checkedVersion_ = std::numeric_limits<std::uint64_t>::max();
}

void Machine::discardSnapshot() {
    memory_.commit();
    snapshotActive_ = false;
    checkedVersion_ = std::numeric_limits<std::uint64_t>::max();
}

Machine::Change Machine::newlineChange() {
    if (output_.version() == checkedVersion_) return checkedChange_;
    // Mostly the line so far is untouched and words were only added after it: the answer then
    // follows from the new entries alone, without rebuilding the whole line on every step.
    const OutputStream::Tail tail = output_.sinceMark();
    if (tail.intact) {
        checkedVersion_ = output_.version();
        checkedChange_ = tail.visibleText || tail.tags > 0 ? Change::Extended : Change::None;
        return checkedChange_;
    }
    output_.text(scratch_);
    const std::size_t tags = output_.tagCount();
    const std::string& prev = snapshotText_;
    const std::string& curr = scratch_;
    Change change = Change::None;
    const bool newlineStillThere = curr.size() >= prev.size() && !prev.empty() && curr[prev.size() - 1] == '\n';
    if (tags == snapshotTags_ && prev.size() == curr.size() && newlineStillThere) {
        change = Change::None;
    } else if (!newlineStillThere) {
        change = Change::NewlineRemoved;
    } else if (tags > snapshotTags_) {
        change = Change::Extended;
    } else {
        for (std::size_t i = prev.size(); i < curr.size(); ++i) {
            if (curr[i] != ' ' && curr[i] != '\t') {
                change = Change::Extended;
                break;
            }
        }
    }
    checkedVersion_ = output_.version();
    checkedChange_ = change;
    return change;
}

void Machine::fail(const std::string& message) {
    broken_ = true;
    throw StoryError(message);
}

} // namespace story
