/*
 * Plays a compiled story one line at a time. continueLine repeats step, which runs the single op
 * under the current pointer: logic works on the evaluation stack, content goes to the output, a
 * choice point adds a pending choice, and nextContent then moves the pointer. A line break doesn't
 * end a line at once; play goes on past it until lookAhead_ can tell whether the line was over,
 * and restoreLine then undoes the extra play. choose and choosePath set the pointer from which the
 * next continueLine starts. Nearly everything shares state_, so the calls that would disturb a
 * running line are refused while playing_ is set.
 */
#include "story/Machine.h"

#include "story/InkRandom.h"
#include "story/LimitError.h"
#include "story/NativeOp.h"
#include "story/NativeOps.h"
#include "story/NotANumberError.h"
#include "story/StoryError.h"

#include <algorithm>
#include <iterator>
#include <chrono>
#include <cmath>

namespace story {
namespace {

// Limits that no sensible story comes near; they turn runaway content (endless recursion, a
// loop that keeps pushing values or text) into a StoryError before memory runs out.
constexpr std::size_t kMaxFrames = 1000;
// This limit and the ones on values and line size are looked at every 32nd step, so play can
// overshoot them a little. The limit on choices is tested before each push: 1000 fit, and the next
// one throws.
constexpr std::size_t kMaxThreads = 1000;
constexpr std::size_t kMaxChoices = 1000;
constexpr std::size_t kMaxValues = 100000;
constexpr std::size_t kMaxLinePieces = 250000;
// 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t kMaxLineBytes = 64u << 20;
// Two to the power of 53, less one. Above it a double can no longer hold every whole number, so
// RANDOM refuses larger ranges.
constexpr double kMaxSafeInteger = 9007199254740991.0;

// Wording for error messages. Every type but Function gets the tunnel text; popFrame has already
// returned for an Evaluation frame before it asks.
const char* popName(FrameType t) {
    return t == FrameType::Function ? "function return statement (~ return)" : "tunnel onwards statement (->->)";
}

// Strips spaces and tabs at both ends and leaves line breaks alone. Text made only of blanks must
// return early, since substr throws when it starts at npos.
std::string trimInline(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The two differ in how continueInternal treats them: a StoryError met while looking past a
// finished line is held back for the next line, a LimitError goes straight to the caller.
[[noreturn]] void fail(const std::string& message) { throw StoryError(message); }
[[noreturn]] void runaway(const std::string& message) { throw LimitError(message); }

} // namespace

// Leaves the machine at the root with its global variables already set. An error in the
// declarations comes out of the constructor, so no half-prepared machine is left behind.
Machine::Machine(const Program& program)
    : program_(program),
      memory_(program.containerCount(), program.globalCount()),
      state_(Pointer{Program::root, 0}),
      variables_(program, memory_),
      visitCounts_(program, memory_),
      lookAhead_(Pointer{Program::root, 0}),
      externals_(static_cast<std::size_t>(program.externalCount())) {
    // Without a seed from the game, start somewhere different each run, as the reference does.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // fmod keeps the remainder of a division by 100, so the starting seed stays below 100 in size.
    state_.registers.storySeed = std::fmod(InkRandom(static_cast<double>(ms)).next(), 100.0);

    // A negative number means the program has no declarations to run. They are played like a line,
    // without counting a turn, and must end as properly as any other flow. That end clears the
    // pointer, so the starting place is saved first and put back, or the story would have nothing
    // to play.
    if (program_.globalDeclarations() >= 0) {
        Pointer start = currentPointer();
        choosePath({program_.globalDeclarations(), 0}, false);
        continueInternal();
        currentPointer() = start;
    }
}

// Plays up to the end of the next line and returns its text, which stays as it is until the next
// line overwrites it. Any exception marks the machine as broken, because state_ may have been left
// halfway through a step.
const std::string& Machine::continueLine() {
    refuseWhilePlaying("continue");
    if (!canContinue()) throw StoryError("cannot continue: the story has ended or waits for a choice");
    playing_ = true;
    try {
        checkExternals();
        continueInternal();
    } catch (...) {
        broken_ = true;
        playing_ = false;
        throw;
    }
    playing_ = false;
    // Read after continueInternal has returned, because looking ahead may have put text of the
    // next line into the output and taken it out again.
    state_.output.text(lineText_);
    state_.output.tags(lineTags_);
    return lineText_;
}

// Rebuilds the list when pending choices may have changed, so whatever touches state_.pending has
// to set choicesDirty_. Indexes count visible choices alone: with an invisible default, A and B
// pending, A gets 0 and B gets 1. A rebuild overwrites the list returned before.
const std::vector<Choice>& Machine::choices() {
    if (choicesDirty_) {
        choices_.clear();
        for (const PendingChoice& p : state_.pending) {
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
    // Counts visible choices the way choices() numbers them. With an invisible default, A and B
    // pending, choose(1) skips the default without counting, A brings seen to 0 and B to 1, which
    // matches.
    int seen = -1;
    for (const PendingChoice& p : state_.pending) {
        if (p.invisibleDefault || ++seen != index) continue;
        // Copied out because choosePath clears state_.pending, which destroys p. For the same
        // reason the thread is set before that call, and the loop is left right after it.
        Pointer target = p.target;
        state_.callStack.setThread(p.thread);
        choosePath(target, true);
        return;
    }
}

std::int64_t Machine::seed() const {
    // SEED_RANDOM takes any whole number the story computes; report one that fits.
    const double limit = 9.2e18;
    // Casting a double outside the 64-bit range is undefined behaviour, hence the clamp just
    // inside it. The cast drops any fraction.
    return static_cast<std::int64_t>(std::clamp(state_.registers.storySeed, -limit, limit));
}

// A name that the story doesn't declare is passed over without an error.
void Machine::bindExternal(std::string_view name, ExternalFunction fn) {
    for (std::int32_t id = 0; id < program_.externalCount(); ++id)
        if (program_.text(program_.external(id).name) == name) externals_[static_cast<std::size_t>(id)] = std::move(fn);
}

void Machine::checkExternals() {
    // Every EXTERNAL function must be playable before the first line, so that a story never
    // stops halfway for a function nobody bound.
    if (externalsChecked_) return;
    // Gathers all the names before failing, so the host learns of every unbound function from one
    // message.
    std::string missing;
    for (std::int32_t id = 0; id < program_.externalCount(); ++id) {
        const ExternalInfo& e = program_.external(id);
        // A function counts as playable when the host bound it, or when fallbacks are on and the
        // story has a function of its own for it. callExternal applies the same rule when the call
        // is made.
        if (externals_[static_cast<std::size_t>(id)] || (allowFallbacks_ && e.fallback >= 0)) continue;
        missing += (missing.empty() ? "" : ", ") + quoted(program_.text(e.name));
    }
    if (!missing.empty())
        fail("EXTERNAL function " + missing + (allowFallbacks_ ? " is not bound and has no ink function to fall back on"
                                                               : " is not bound (and ink fallbacks are off)"));
    externalsChecked_ = true;
}

// A bound function runs in the middle of a step. If it could move the story or play another line
// from there, the step would return to stacks that had changed under it.
void Machine::refuseWhilePlaying(const char* what) const {
    if (playing_) fail(std::string("cannot ") + what + " while the story plays a line (from a bound function?)");
}

// Lists refer to items and origins by number, and those numbers index the program's tables, so
// each must lie within them. An empty list passes.
bool Machine::holdsOwnItems(const InkList& list) const {
    for (std::int32_t item : list.items)
        if (item < 0 || item >= program_.listItemCount()) return false;
    for (std::int32_t origin : list.origins)
        if (origin < 0 || origin >= program_.listOriginCount()) return false;
    return true;
}

// Jumps to a path chosen by the host and counts it as a turn. The path is looked up first, so a
// bad one leaves the story untouched. forceEnd comes before the jump because it drops the open
// frames, threads and choices, and also clears the pointer.
void Machine::choosePath(std::string_view path) {
    refuseWhilePlaying("choose a path");
    const std::int32_t target = program_.containerAt(path);
    if (target < 0 || target == Program::root) fail("the path " + quoted(path) + " leads nowhere");
    forceEnd();
    choosePath({target, 0}, true);
}

// Runs one of the story's functions for the host and returns its value together with all the text
// it printed. Only a container directly under the root qualifies, so a dotted path is refused.
// Name and arguments are checked before anything changes.
FunctionResult Machine::evaluateFunction(std::string_view name, const std::vector<Value>& args) {
    refuseWhilePlaying("evaluate a function");
    const std::int32_t function = program_.containerAt(name);
    if (name.find('.') != std::string_view::npos || function < 0 || function == Program::root ||
        program_.container(function).parent != Program::root)
        fail("the story has no function " + quoted(name));
    for (const Value& arg : args) checkHostValue(arg, "an argument of " + quoted(name));

    // The function runs on top of wherever the story is, in a frame of its own; the story's
    // last line and its tags stay what they were.
    const std::string lineText = lineText_;
    const std::vector<std::string> lineTags = lineTags_;
    // Values below this height belong to the story; whatever lies above it at the end was left by
    // the function.
    const std::size_t height = state_.evaluation.size();
    // The Evaluation frame marks where the host's call began. popFrame and nextContent stop at it
    // instead of returning into the story, and popping it further down brings back the story's own
    // position.
    state_.callStack.push(FrameType::Evaluation, state_.output.size());
    currentPointer() = {function, 0};
    for (const Value& arg : args) push(arg);

    FunctionResult result;
    while (canContinue()) result.output += continueLine();
    // An END inside the function resets the call stack, and the Evaluation frame goes with it. The
    // story's place is then lost, so the machine is marked as broken.
    if (broken_ || state_.callStack.current().type != FrameType::Evaluation) {
        broken_ = true;
        fail("the function " + quoted(name) + " ended the story instead of returning");
    }
    result.value.kind = ValueKind::Void;
    // The topmost value above height is the result and the rest is dropped: with height 2 and four
    // values, the fourth is returned and two remain. The min keeps resize from adding empty values
    // should the stack have sunk below height.
    if (state_.evaluation.size() > height) result.value = std::move(state_.evaluation.back());
    state_.evaluation.resize(std::min(height, state_.evaluation.size()));
    state_.callStack.pop();
    lineText_ = lineText;
    lineTags_ = lineTags;
    choicesDirty_ = true;
    return result;
}

// Turns a name into the slot that setGlobal takes, so the host can look it up once and set the
// variable many times.
std::int32_t Machine::globalSlot(std::string_view name) const {
    const std::int32_t id = program_.globalNamed(name);
    if (id < 0) fail("the story has no global variable " + quoted(name));
    return program_.globalSlot(id);
}

// The slot has to be one that globalSlot returned; its range is not checked here.
void Machine::setGlobal(std::int32_t slot, Value value) {
    refuseWhilePlaying("set a variable");
    checkHostValue(value, "a variable's new value");
    // Works from both the old and the new value, so it has to run before the old one is
    // overwritten.
    StoryVariables::keepListOrigins(program_, memory_.global(slot), value);
    memory_.setGlobal(slot, std::move(value));
}

// Lets in strings, numbers other than NaN, and lists whose numbers fit this program. Everything
// else is refused, Void included, which is why callExternal deals with an empty result before
// asking.
void Machine::checkHostValue(const Value& v, const std::string& what) const {
    // Divert targets and references name places of this very program, which the host cannot make.
    const bool ok = ((v.kind == ValueKind::Bool || v.kind == ValueKind::Int || v.kind == ValueKind::Float) && !std::isnan(v.number)) ||
                    v.kind == ValueKind::String || (v.kind == ValueKind::List && holdsOwnItems(v.list()));
    if (!ok) fail(what + " cannot be a " + std::string(valueKindName(v.kind)) + " value from the host");
}

// Plays steps until a line is finished or nothing is left to play. The step count starts again
// here, so steps spent looking past the line count towards the same limit.
void Machine::continueInternal() {
    state_.registers.didSafeExit = false;
    state_.output.clear();
    steps_ = 0;

    bool endsInNewline = false;
    do {
        try {
            endsInNewline = continueSingleStep();
        } catch (const NotANumberError&) {
            throw;
        } catch (const LimitError&) {
            // This handler must stay above the one for StoryError. LimitError derives from it and
            // the first match wins, so further down a runaway would be held back for the next
            // line.
            throw;
        } catch (const StoryError&) {
            // Without a look-ahead the fault belongs to the line being built, and there is no
            // finished line to give instead.
            if (!lookAhead_.active()) throw;
            // A fault while looking past a finished line belongs to the next line: this one is
            // given as it was, and the next continue meets the fault again, as in the reference.
            broken_ = false;
            restoreLine();
            state_.registers.didSafeExit = false;
            return;
        }
        if (endsInNewline) break;
    } while (canContinue());

    if (endsInNewline || !canContinue()) {
        // Play ran out past the break without anything visible following. Going back undoes that
        // play, so canContinue is asked again below: if the kept place still has content, the
        // checks for a proper end wait until a later call gets there.
        if (lookAhead_.active()) restoreLine();
        if (!canContinue()) {
            if (state_.callStack.canPopThread()) fail("a thread is still open at the end of the flow");
            // With no choice open, the flow must have ended on purpose: DONE, END and the end of a
            // function run by the host all set didSafeExit. Otherwise content simply ran out, and
            // the type of the open frame picks the most helpful message.
            if (state_.pending.empty() && !state_.registers.didSafeExit) {
                if (state_.callStack.canPop(FrameType::Tunnel))
                    fail("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
                if (state_.callStack.canPop(FrameType::Function))
                    fail("unexpectedly reached end of content. Do you need a '~ return'?");
                if (!state_.callStack.canPop()) fail("ran out of content. Do you need a '-> DONE' or '-> END'?");
                fail("unexpectedly reached end of content");
            }
        }
        state_.registers.didSafeExit = false;
    }
}

// Runs one step and returns true once the line is known to be over. For "Hello", a break and
// "World": the break starts the look-ahead, "World" counts as Extended, the state goes back to
// just after the break, and the next call plays "World" again.
bool Machine::continueSingleStep() {
    if (++steps_ > stepLimit_)
        runaway("the story took " + std::to_string(stepLimit_) + " steps without finishing a line");
    step();
    // The limits are far from anything real, so looking every few dozen steps is plenty.
    if ((steps_ & 31) == 0) checkLimits();
    // When play stops with nothing but invisible defaults open, the story goes on by itself within
    // the same line. This has to come before the checks below, which ask canContinue again.
    if (!canContinue()) followDefaultInvisibleChoice();

    // A break inside a string being evaluated is part of that string and doesn't end a line.
    if (!state_.output.inStringEvaluation()) {
        if (lookAhead_.active()) {
            const LineLookAhead::Change change = lookAhead_.change(state_.output);
            if (change == LineLookAhead::Change::Extended) {
                // The next line has begun: go back to where this one ended.
                restoreLine();
                return true;
            }
            // Glue or the trimming of a function took the break away, so the line goes on and what
            // was played since is kept. A new break can start another look-ahead just below.
            if (change == LineLookAhead::Change::NewlineRemoved) lookAhead_.discard(state_, memory_);
        }
        if (state_.output.endsInNewline()) {
            if (canContinue()) {
                // Not begun again while one is active, or the kept state would move past the end
                // of the finished line.
                if (!lookAhead_.active()) lookAhead_.begin(state_, memory_);
            } else {
                // Nothing can follow, so the present state is the end of the line and there is no
                // need to go back. This also runs when no look-ahead is open, so discard has to
                // cope with that.
                lookAhead_.discard(state_, memory_);
            }
        }
    }
    return false;
}

// Finds the op under the pointer, runs it and moves on. A null pointer means there is nothing to
// play.
void Machine::step() {
    Pointer p = currentPointer();
    if (p.isNull()) return;

    // Entering a container counts a visit; keep going down to its first item.
    const Op* op = nullptr;
    // With the pointer at {5, 2} and container 9 there, 9 is visited and the pointer becomes {9,
    // 0}; if that is a container too, the descent goes on. It stops at the first op of another
    // kind. An index below zero stands for the container itself.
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
        visitCounts_.visit(inner, true, state_.registers.turnIndex);
        // An empty container counts as visited but has no first item to stand on. op stays null,
        // and nextContent moves past it.
        if (program_.container(inner).size == 0) break;
        p = {inner, 0};
    }
    currentPointer() = p;
    if (!op) {
        nextContent();
        return;
    }

    // Text and values (the first codes) are content, never logic.
    const bool logic = op->code >= OpCode::EvalStart && performLogic(*op);
    // DONE, END or the return of a function run by the host has cleared the pointer. nextContent
    // must not run then, since it could go on to pop a function or thread that is still open.
    if (currentPointer().isNull()) return;
    if (!logic) {
        if (op->code == OpCode::ChoicePoint) processChoice(*op);
        else pushContent(*op);
    }
    nextContent();
    // A thread starts after the pointer has moved on, so it returns to what follows.
    if (op->code == OpCode::StartThread) state_.callStack.pushThread();
}

// Covers what grows little by little over many steps. Call depth and open choices are tested where
// they are pushed instead.
void Machine::checkLimits() const {
    if (state_.evaluation.size() > kMaxValues) runaway("the evaluation stack holds more than " + std::to_string(kMaxValues) + " values");
    if (state_.callStack.threadCount() > kMaxThreads) runaway("more than " + std::to_string(kMaxThreads) + " threads are open");
    if (static_cast<std::size_t>(state_.output.size()) > kMaxLinePieces || state_.output.bufferBytes() > kMaxLineBytes)
        runaway("a line grew too long without ending (runaway output?)");
}

// The same content has two meanings: inside an expression it becomes a value on the evaluation
// stack, outside one it is printed.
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
            // A context of -1 was left open by the program. It is settled now, from the call stack
            // as it stands, because another frame may be on top by the time the reference is used.
            v.context = op.b == -1 ? variables_.contextOf(op.a, state_.callStack) : op.b;
            break;
        case OpCode::Void: v.kind = ValueKind::Void; break;
        case OpCode::ListValue: v = program_.listLiteral(op.a); break;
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
        state_.output.pushText({t.data(), 0, static_cast<std::uint32_t>(t.size())}, program_.textFlags(op.a), state_.callStack.frames());
        break;
    }
    case OpCode::Glue: state_.output.pushGlue(); break;
    case OpCode::LegacyTag: {
        std::string_view t = program_.text(op.a);
        state_.output.pushTag({t.data(), 0, static_cast<std::uint32_t>(t.size())});
        break;
    }
    default: break;  // numbers and targets outside an expression print nothing
    }
}

// For text made while playing. own() comes first because the text usually lies in scratch_, which
// is soon overwritten, while pushContent can point straight into the program's text. The flags are
// worked out here, as there are no stored ones to look up.
void Machine::pushOutputText(std::string_view text) {
    TextPiece piece = state_.output.own(text);
    state_.output.pushText(piece, textFlagsOf(text), state_.callStack.frames());
}

// Only notes the destination in registers.diverted; nextContent makes the jump at the end of the
// step. When the condition is false nothing is noted, and play goes on with the next item.
void Machine::divert(const Op& op) {
    if (op.flags & DivertConditional) {
        if (!truthy(pop())) return;
    }
    if (op.flags & DivertVariableTarget) {
        Value v = variables_.get(op.a, state_.callStack);
        if (v.kind == ValueKind::None)
            fail("tried to divert using a target from a variable that could not be found (" +
                 std::string(program_.name(op.a)) + ")");
        if (v.kind != ValueKind::DivertTarget)
            fail("tried to divert to a target from a variable, but the variable (" +
                 std::string(program_.name(op.a)) + ") didn't contain a divert target");
        state_.registers.diverted = program_.divertTarget(v.id).pointer;
    } else {
        state_.registers.diverted = {op.a, op.b};
    }
    if (op.flags & DivertPushes) {
        if (state_.callStack.depth() >= kMaxFrames) runaway("the call stack is too deep (runaway recursion?)");
        // The caller's pointer stays on this divert, and nextContent steps past it after the
        // return. The output size tells trimFunctionEnd where the function's text begins.
        state_.callStack.push((op.flags & DivertTunnel) ? FrameType::Tunnel : FrameType::Function, state_.output.size());
    }
    if (state_.registers.diverted.isNull()) fail("divert resolution failed");
}

void Machine::evalOutput() {
    // An "out" with nothing to print is content no compiler writes; refuse it rather than guess.
    Value v = pop();
    // A function that ended without a return value leaves Void behind, which prints nothing.
    if (v.kind == ValueKind::Void) return;
    scratch_.clear();
    v.appendText(program_, scratch_);
    pushOutputText(scratch_);
}

void Machine::callNative(const Op& op) {
    const auto nop = static_cast<NativeOp>(op.a);
    const NativeOpInfo& info = nativeOpInfo(nop);
    const std::size_t n = info.arity;
    if (state_.evaluation.size() < n) fail("not enough values for " + std::string(info.name));
    Value args[2];
    // Operands were pushed from left to right, so the deepest one comes first: a stack ending in
    // 5, 3 gives args[0] = 5 and args[1] = 3. args has room for two, so no operator may have a
    // larger arity.
    for (std::size_t i = 0; i < n; ++i) args[i] = std::move(state_.evaluation[state_.evaluation.size() - n + i]);
    state_.evaluation.resize(state_.evaluation.size() - n);
    push(NativeOps::apply(nop, args, program_));
}

// Returns true when the op was logic and is done, false when step should treat it as a choice
// point or as content.
bool Machine::performLogic(const Op& op) {
    switch (op.code) {
    case OpCode::Divert: divert(op); return true;
    case OpCode::EvalStart:
        if (inExpression()) fail("already in expression evaluation");
        inExpression() = true;
        return true;
    case OpCode::EvalEnd:
        if (!inExpression()) fail("not in expression evaluation");
        inExpression() = false;
        return true;
    case OpCode::EvalOutput: evalOutput(); return true;
    case OpCode::NoOp:
    case OpCode::StartThread: return true;
    case OpCode::Duplicate: {
        // Copied first because peek returns a reference into the very stack that push grows.
        Value copy = peek();
        push(std::move(copy));
        return true;
    }
    case OpCode::PopEvaluatedValue: pop(); return true;
    case OpCode::PopFunction:
    case OpCode::PopTunnel: popFrame(op); return true;
    case OpCode::BeginString:
        // Switches out of expression mode, so that what follows is written to the output behind
        // this marker. EndString collects it from there, switches back and pushes it as one value.
        state_.output.pushMarker(OutputStream::Kind::BeginString);
        if (!inExpression()) fail("expected to be in an expression when evaluating a string");
        inExpression() = false;
        return true;
    case OpCode::EndString: {
        std::string s;
        state_.output.endString(s);
        inExpression() = true;
        push(Value::makeString(std::move(s)));
        return true;
    }
    case OpCode::BeginTag: state_.output.pushMarker(OutputStream::Kind::BeginTag); return true;
    case OpCode::EndTag: endTag(); return true;
    // Invisible defaults are counted here too, unlike in choices().
    case OpCode::ChoiceCount: push(Value::makeInt(static_cast<double>(state_.pending.size()))); return true;
    case OpCode::Turns: push(Value::makeInt(state_.registers.turnIndex + 1)); return true;
    case OpCode::TurnsSince:
    case OpCode::ReadCount: pushCount(op); return true;
    case OpCode::Random: random(); return true;
    case OpCode::SeedRandom: seedRandom(); return true;
    // The visit was counted when the container was entered, so taking one off gives 0 the first
    // time through.
    case OpCode::VisitIndex: push(Value::makeInt(visitCounts_.visitCount(currentPointer().container) - 1)); return true;
    case OpCode::SequenceShuffleIndex: push(Value::makeInt(shuffleIndex())); return true;
    case OpCode::Done:
        // Inside a thread, DONE ends that thread alone and the flow beneath goes on: nextContent
        // steps it past the item the thread began with. Elsewhere DONE is a proper end of the
        // flow.
        if (state_.callStack.canPopThread()) {
            state_.callStack.popThread();
        } else {
            state_.registers.didSafeExit = true;
            currentPointer() = {};
        }
        return true;
    case OpCode::End: forceEnd(); return true;
    case OpCode::VariableAssignment: variables_.assign(op, pop(), state_.callStack); return true;
    case OpCode::VariableReference: {
        Value v = variables_.get(op.a, state_.callStack);
        if (v.kind == ValueKind::None) fail("variable not found: '" + std::string(program_.name(op.a)) + "'");
        push(std::move(v));
        return true;
    }
    case OpCode::ReadCountReference: push(Value::makeInt(visitCounts_.visitCount(op.a))); return true;
    case OpCode::Native: callNative(op); return true;
    case OpCode::ListFromInt: listFromInt(); return true;
    case OpCode::ListRange: listRange(); return true;
    case OpCode::ListRandom: listRandom(); return true;
    case OpCode::CallExternal: callExternal(op); return true;
    default: return false;
    }
}


// Handles an explicit return from a function or tunnel. A tunnel first takes a value off the
// stack: Void for a plain return, or a divert target that replaces the place to return to.
void Machine::popFrame(const Op& op) {
    const FrameType type = op.code == OpCode::PopFunction ? FrameType::Function : FrameType::Tunnel;
    Pointer override;
    if (type == FrameType::Tunnel) {
        Value v = pop();
        if (v.kind == ValueKind::DivertTarget) override = program_.divertTarget(v.id).pointer;
        else if (v.kind != ValueKind::Void) fail("expected void or a divert target after '->->'");
    }
    if (state_.callStack.current().type == FrameType::Evaluation) {
        // The function the host asked for has returned.
        currentPointer() = {};
        // Clearing the pointer ends the loop in evaluateFunction, and didSafeExit keeps that from
        // being reported as running out of content. The frame stays on the stack, since
        // evaluateFunction checks for it before popping it.
        state_.registers.didSafeExit = true;
        return;
    }
    if (!state_.callStack.canPop() || state_.callStack.current().type != type) {
        std::string expected = state_.callStack.canPop() ? popName(state_.callStack.current().type) : "end of flow (-> END or choice)";
        fail(std::string("found ") + popName(type) + ", when expected " + expected);
    }
    popCallStack();
    // Set after the pop so that the jump happens in the caller's frame; nextContent then goes
    // there instead of to the item after the call.
    if (!override.isNull()) state_.registers.diverted = override;
}

void Machine::endTag() {
    if (state_.output.inStringEvaluation()) {
        // A tag on a choice line: it belongs to the choice, which collects it from the stack.
        Value tag;
        tag.kind = ValueKind::Tag;
        state_.output.endTagInString(tag.text);
        push(std::move(tag));
    } else {
        state_.output.pushMarker(OutputStream::Kind::EndTag);
    }
}

// Both ops take a divert target and need a container that can be counted there; they differ only
// in the figure they ask visitCounts_ for.
void Machine::pushCount(const Op& op) {
    Value target = pop();
    if (target.kind != ValueKind::DivertTarget) {
        scratch_.clear();
        target.appendText(program_, scratch_);
        fail("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " + scratch_);
    }
    const DivertTarget& t = program_.divertTarget(target.id);
    if (t.countContainer < 0) fail("no container to count at " + std::string(program_.text(t.path)));
    push(Value::makeInt(op.code == OpCode::TurnsSince ? visitCounts_.turnsSince(t.countContainer, state_.registers.turnIndex)
                                                 : visitCounts_.visitCount(t.countContainer)));
}

void Machine::random() {
    // The maximum was pushed last, so it comes off first.
    Value maxV = pop();
    Value minV = pop();
    if (minV.kind != ValueKind::Int) fail("invalid value for the minimum parameter of RANDOM(min, max)");
    if (maxV.kind != ValueKind::Int) fail("invalid value for the maximum parameter of RANDOM(min, max)");
    // Both ends count: RANDOM(1, 6) has a range of 6, and a draw of 2045 leaves a remainder of 5,
    // which gives 6. Equal bounds give a range of 1.
    const double range = maxV.number - minV.number + 1;
    if (!std::isfinite(range) || range > kMaxSafeInteger)
        fail("RANDOM was called with a range that exceeds the size that ink numbers can use");
    if (range <= 0) fail("RANDOM was called with a maximum smaller than its minimum");
    InkRandom random(state_.registers.storySeed + state_.registers.previousRandom);
    const double next = random.next();
    push(Value::makeInt(std::fmod(next, range) + minV.number));
    // The draw is added to the seed of the next one, so the numbers move on from call to call
    // while the same starting seed repeats them all.
    state_.registers.previousRandom = next;
}

void Machine::seedRandom() {
    Value seed = pop();
    if (seed.kind != ValueKind::Int) fail("invalid value passed to SEED_RANDOM");
    state_.registers.storySeed = seed.number;
    // Clearing the last draw makes the sequence depend on the new seed alone, whatever was drawn
    // before.
    state_.registers.previousRandom = 0;
    Value v;
    v.kind = ValueKind::Void;
    // The call is part of an expression, so it leaves a value even though it has nothing to
    // return.
    push(std::move(v));
}

void Machine::listFromInt() {
    // colours(2): the item of a LIST with that value, or an empty list.
    Value number = pop();
    Value listName = pop();
    if (number.kind != ValueKind::Int) fail("a list item can only be made from a whole number");
    if (listName.kind != ValueKind::String) fail("a list item can only be made with the name of its LIST");
    const std::int32_t origin = program_.listOriginNamed(listName.text);
    if (origin < 0) fail("the story has no LIST called " + quoted(listName.text));
    InkList list;
    const std::int32_t item = program_.listItemWithValue(origin, number.number);
    // A number that no item has gives an empty list, whereas an unknown LIST name is an error.
    if (item >= 0) list.items.push_back(item);
    push(Value::makeList(std::move(list)));
}

void Machine::listRange() {
    // LIST_RANGE(list, min, max): the items with values from min to max, in order. A bound may be
    // a number or a list, whose smallest (for min) or largest (for max) value counts.
    Value maxBound = pop();
    Value minBound = pop();
    Value target = pop();
    if (target.kind != ValueKind::List) fail("LIST_RANGE expects a list, a minimum and a maximum");
    const InkList list = target.list();
    if (list.items.empty()) {
        push(Value::makeList(InkList{}));
        return;
    }
    auto bound = [&](const Value& v, bool isMin, double otherwise) {
        if (v.kind == ValueKind::Int) return v.number;
        if (v.kind == ValueKind::List && !v.isEmptyList()) {
            const InkList l = v.list();
            return static_cast<double>(program_.listItem(isMin ? l.minItem(program_) : l.maxItem(program_)).value);
        }
        // Anything but a whole number or a list with items leaves that side at its default, 0 for
        // the minimum and INT32_MAX for the maximum.
        return otherwise;
    };
    const double low = bound(minBound, true, 0);
    const double high = bound(maxBound, false, INT32_MAX);
    InkList result;
    // Taken from the source list, so that the result keeps its origins even when no item lies
    // within the bounds.
    result.origins = list.originsIn(program_);
    for (std::int32_t item : list.ordered(program_)) {
        const double value = program_.listItem(item).value;
        // Both bounds are included: from items valued 1 to 4, a range of 2 to 3 keeps two.
        if (value >= low && value <= high) result.items.push_back(item);
    }
    push(Value::makeList(std::move(result)));
}

void Machine::listRandom() {
    Value target = pop();
    if (target.kind != ValueKind::List) fail("LIST_RANDOM expects a list");
    const InkList list = target.list();
    if (list.items.empty()) {
        // Returns before drawing, so an empty list doesn't move the random sequence on.
        push(Value::makeList(InkList{}));
        return;
    }
    // The same sequence as RANDOM, so a seed replays both.
    InkRandom random(state_.registers.storySeed + state_.registers.previousRandom);
    const double next = random.next();
    // The remainder picks the place in the list: with three items, a draw of 7 gives index 1, the
    // second one.
    const auto index = static_cast<std::size_t>(std::fmod(next, static_cast<double>(list.items.size())));
    InkList picked;
    picked.items.push_back(list.items[index]);
    push(Value::makeList(std::move(picked)));
    state_.registers.previousRandom = next;
}

void Machine::callExternal(const Op& op) {
    if (op.flags & DivertConditional) {
        if (!truthy(pop())) return;
    }
    const ExternalInfo& external = program_.external(op.a);
    const ExternalFunction& bound = externals_[static_cast<std::size_t>(op.a)];
    if (!bound) {
        if (!allowFallbacks_ || external.fallback < 0)
            fail("EXTERNAL function " + quoted(program_.text(external.name)) + " is not bound");
        // The story's own function of that name stands in, with the arguments already pushed.
        if (state_.callStack.depth() >= kMaxFrames) runaway("the call stack is too deep (runaway recursion?)");
        state_.callStack.push(FrameType::Function, state_.output.size());
        // Works like a divert that pushes a function: the jump is made by nextContent, and the
        // fallback takes its arguments from the evaluation stack.
        state_.registers.diverted = {external.fallback, 0};
        return;
    }
    const auto count = static_cast<std::size_t>(op.b);
    if (state_.evaluation.size() < count)
        fail("not enough values for the arguments of EXTERNAL function " + quoted(program_.text(external.name)));
    std::vector<Value> args(std::make_move_iterator(state_.evaluation.end() - static_cast<long>(count)),
                            std::make_move_iterator(state_.evaluation.end()));
    // The arguments leave the stack before the host's function runs. With x, 1, 2 on it and a
    // count of 2, the function gets 1 and 2 in that order, and x remains.
    state_.evaluation.resize(state_.evaluation.size() - count);
    // This may run while looking past a finished line. If that play is undone, the next line makes
    // the call again, so a bound function can run more than once for one place in the story.
    Value result = bound(args);
    // A host function that returns nothing still leaves one Void, so the expression around the
    // call finds the value it expects.
    if (result.kind == ValueKind::None || result.kind == ValueKind::Void) result.kind = ValueKind::Void;
    else checkHostValue(result, "the result of EXTERNAL function " + quoted(program_.text(external.name)));
    push(std::move(result));
}

void Machine::nextContent() {
    // A loop, not recursion: content can end many nested functions at once.
    for (;;) {
        // Noted before the pointer moves, because the visit counting after a divert compares the
        // old place with the new one.
        state_.callStack.thread().previous = currentPointer();
        if (!state_.registers.diverted.isNull()) {
            currentPointer() = state_.registers.diverted;
            // Cleared once used, or the next pass or step would jump there again.
            state_.registers.diverted = {};
            visitChangedContainersDueToDivert();
            if (!currentPointer().isNull()) return;
        }
        if (incrementPointer()) return;
        // Only functions may end by running out of content. A tunnel is left open here, and
        // continueInternal reports it as lacking its return.
        if (state_.callStack.canPop(FrameType::Function)) {
            // Falling off the end of a function returns nothing.
            popCallStack();
            if (inExpression()) {
                Value v;
                v.kind = ValueKind::Void;
                push(std::move(v));
            }
        } else if (state_.callStack.canPopThread()) {
            state_.callStack.popThread();
        } else {
            // Falling off the end of a function the host runs ends its evaluation.
            if (state_.callStack.current().type == FrameType::Evaluation) state_.registers.didSafeExit = true;
            return;
        }
        if (currentPointer().isNull()) return;
    }
}

// Moves to the next item, climbing out of containers that are used up. In container 7 with three
// items, itself item 1 of container 4, index 2 becomes 3, which is past the end, so the pointer
// moves to {4, 2} and is tested again there.
bool Machine::incrementPointer() {
    Pointer p = currentPointer();
    if (p.isNull()) return false;
    ++p.index;
    bool ok = true;
    while (static_cast<std::uint32_t>(p.index) >= program_.container(p.container).size) {
        ok = false;
        const ContainerInfo& c = program_.container(p.container);
        // At the root, or in a container that has no place among its parent's items, there is
        // nothing to climb to. The pointer becomes null and nextContent decides what ends.
        if (c.parent < 0 || c.indexInParent < 0) break;
        p = {c.parent, c.indexInParent + 1};
        ok = true;
    }
    currentPointer() = ok ? p : Pointer{};
    return ok;
}

void Machine::visitChangedContainersDueToDivert() {
    visitCounts_.visitEnteredByDivert(state_.callStack.thread().previous, currentPointer(), state_.registers.turnIndex);
}

// Moves the story to a new place and drops all open choices, so callers must copy what they need
// from state_.pending first. The thread to go on with has to be set before this call.
void Machine::choosePath(Pointer target, bool incrementTurn) {
    state_.pending.clear();
    choicesDirty_ = true;
    // An index of -1 means the container itself, and step would count a visit when it found that.
    // Starting at its first item leaves the counting to the call at the end.
    if (!target.isNull() && target.index == -1) target.index = 0;
    currentPointer() = target;
    // Choices by the player and jumps by the host count as turns; invisible defaults and the
    // global declarations don't.
    if (incrementTurn) ++state_.registers.turnIndex;
    visitChangedContainersDueToDivert();
}

// Acts only when every pending choice is an invisible default, and then takes the first. A single
// visible choice means the player has to decide.
bool Machine::followDefaultInvisibleChoice() {
    if (state_.pending.empty()) return false;
    for (const PendingChoice& p : state_.pending)
        if (!p.invisibleDefault) return false;
    Pointer target = state_.pending[0].target;
    state_.callStack.setThread(state_.pending[0].thread);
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
    // The start text was pushed before the choice-only text, so the two come off in reverse.
    if (op.flags & ChoiceHasChoiceOnlyContent) choiceOnlyText = popChoiceText(tags);
    if (op.flags & ChoiceHasStartContent) startText = popChoiceText(tags);
    const ChoicePointInfo& point = program_.choicePoint(op.a);
    // A once-only choice is hidden as soon as its container has been visited.
    if ((op.flags & ChoiceOnceOnly) && visitCounts_.visitCount(point.onceContainer) > 0) show = false;
    // The content was consumed above either way, so it never reaches the output.
    if (!show) return;

    PendingChoice choice;
    choice.target = point.target;
    // Keeps the call stack as it is at this choice, so that choosing it later goes on from here
    // and not from wherever play stopped.
    choice.thread = state_.callStack.fork();
    // Tags came off the stack last one first; reversing puts them back in written order, those of
    // the start text ahead of the choice-only ones.
    std::reverse(tags.begin(), tags.end());
    choice.tags = std::move(tags);
    // The parts are joined before trimming, so the blank between them survives: "Hello " and
    // "back! " give "Hello back!".
    choice.text = trimInline(startText + choiceOnlyText);
    choice.invisibleDefault = op.flags & ChoiceIsInvisibleDefault;
    if (state_.pending.size() >= kMaxChoices) runaway("more than " + std::to_string(kMaxChoices) + " choices are open");
    state_.pending.push_back(std::move(choice));
    choicesDirty_ = true;
}

// Expects the text on top with its tags directly beneath, and takes the tags until it meets a
// value of another kind.
std::string Machine::popChoiceText(std::vector<std::string>& tags) {
    Value text = pop();
    if (text.kind != ValueKind::String) fail("expected the text of a choice on the evaluation stack");
    while (!state_.evaluation.empty() && state_.evaluation.back().kind == ValueKind::Tag) {
        tags.push_back(std::move(state_.evaluation.back().text));
        state_.evaluation.pop_back();
    }
    return std::move(text.text);
}

// Trims first, because the place where the function's output began is stored in the frame about to
// be popped. Text printed by a tunnel is left as it is.
void Machine::popCallStack() {
    if (state_.callStack.current().type == FrameType::Function)
        state_.output.trimFunctionEnd(state_.callStack.current().functionStartInOutput);
    state_.callStack.pop();
}

// Ends the flow with all its frames, threads and choices, but leaves the output and the evaluation
// stack alone. Clearing previous keeps a later jump from being compared with the place left
// behind.
void Machine::forceEnd() {
    state_.callStack.reset();
    state_.pending.clear();
    choicesDirty_ = true;
    currentPointer() = {};
    state_.callStack.thread().previous = {};
    state_.registers.didSafeExit = true;
}

Value Machine::pop() {
    if (state_.evaluation.empty()) fail("the evaluation stack is empty");
    Value v = std::move(state_.evaluation.back());
    state_.evaluation.pop_back();
    return v;
}

// The reference points into the stack, so it must not be used after a push or pop.
const Value& Machine::peek() const {
    if (state_.evaluation.empty()) fail("the evaluation stack is empty");
    return state_.evaluation.back();
}

// Any number but zero is true, so -1 is; any text but the empty one is true, even "0". Void and
// the other kinds that aren't named count as false.
bool Machine::truthy(const Value& v) const {
    switch (v.kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float: return v.number != 0;
    case ValueKind::String: return !v.text.empty();
    case ValueKind::List: return !v.isEmptyList();
    case ValueKind::DivertTarget:
        fail("a divert target (to " + std::string(program_.text(program_.divertTarget(v.id).path)) +
                                         ") cannot be used as a condition");
    case ValueKind::VariablePointer: fail("a variable pointer cannot be used as a condition");
    default: return false;
    }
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
    // The floor drops the fraction of loopIndex. With three elements and a whole hash and seed,
    // counts 3, 4 and 5 give 1, 1.33 and 1.67, so all three share one seed and hence one order.
    const double seed = std::floor(program_.container(currentPointer().container).pathHash + loopIndex + state_.registers.storySeed);
    InkRandom random(seed);
    unpicked_.clear();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(n); ++i) unpicked_.push_back(i);
    // Repeats the picks made earlier in this loop to reach the current one, so no order needs
    // storing. With three elements and iteration 1, draws of 4 and 5 take 1 from {0, 1, 2} and
    // then 2 from {0, 2}, and 2 is returned.
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(iteration); ++i) {
        const auto chosen = static_cast<std::size_t>(std::fmod(random.next(), static_cast<double>(unpicked_.size())));
        const std::int32_t index = unpicked_[chosen];
        unpicked_.erase(unpicked_.begin() + static_cast<long>(chosen));
        if (i == static_cast<std::int32_t>(iteration)) return index;
    }
    // Reached when the loop above never ran, as with a count of -1.
    fail("shuffle index out of range");
}

void Machine::restoreLine() {
    lookAhead_.restore(state_, memory_);
    // The pending choices went back with the rest of the state, so the list built from them may
    // hold some that were met past the line's end.
    choicesDirty_ = true;
}

} // namespace story
