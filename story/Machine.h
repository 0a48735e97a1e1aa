#pragma once

#include "story/Choice.h"
#include "story/LineLookAhead.h"
#include "story/PlayState.h"
#include "story/Program.h"
#include "story/StoryMemory.h"
#include "story/StoryVariables.h"
#include "story/VisitCounts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace story {

/// A host function bound to an EXTERNAL function of a story: it takes the story's arguments and
/// gives its result (a Value of kind None or Void for none).
using ExternalFunction = std::function<Value(const std::vector<Value>& args)>;

/// What evaluating an ink function from the host gave: its return value (kind Void for none)
/// and the text it printed, line breaks included.
struct FunctionResult {
    Value value;
    std::string output;
};

/// Plays a Program: steps through its content, produces one line per continueLine(), and
/// collects choices. Line breaks are confirmed by looking ahead, as the reference player does,
/// with the look-ahead (LineLookAhead) undone when the next line has already begun.
class Machine {
public:
    /// Prepares to play from the top, with the story's global variables declared.
    explicit Machine(const Program& program);
    // Its variables and visit counts refer to its own memory, which a copy would still point at.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// True when continueLine() has more to produce.
    bool canContinue() const { return !broken_ && !state_.callStack.current().pointer.isNull(); }
    /// Plays up to the end of the next line and returns it, line break included.
    const std::string& continueLine();
    /// Tags of the line continueLine() returned last.
    const std::vector<std::string>& tags() const { return lineTags_; }
    /// Choices open now.
    const std::vector<Choice>& choices();
    /// Takes the open choice with this index.
    void choose(int index);
    /// The seed that RANDOM and shuffles start from.
    std::int64_t seed() const;
    /// Sets the seed that RANDOM and shuffles start from.
    void setSeed(std::int64_t seed) { state_.registers.storySeed = static_cast<double>(seed); }
    /// Caps the steps one line may take, so content that loops without output stops with an error.
    void setStepLimit(std::uint64_t steps) { stepLimit_ = steps; }

    /// Binds fn to the story's EXTERNAL function of this name; a name the story does not declare is ignored.
    void bindExternal(std::string_view name, ExternalFunction fn);
    /// Whether an unbound EXTERNAL function runs the story's ink function of its name instead.
    void setAllowExternalFallbacks(bool allow) { allowFallbacks_ = allow; }
    /// Moves the flow to the start of the container at path ("knot.stitch"), leaving where it was.
    void choosePath(std::string_view path);
    /// Runs the story's function of this name with these arguments to its end.
    FunctionResult evaluateFunction(std::string_view name, const std::vector<Value>& args);
    /// The slot of the global variable called name; throws StoryError when there is none.
    std::int32_t globalSlot(std::string_view name) const;
    /// The value of a global variable by slot.
    const Value& global(std::int32_t slot) const { return memory_.global(slot); }
    /// Sets a global variable by slot to a value the host made or read from this story.
    void setGlobal(std::int32_t slot, Value value);

private:
    using PendingChoice = PlayState::PendingChoice;

    void continueInternal();
    bool continueSingleStep();
    void step();
    bool performLogic(const Op& op);
    void divert(const Op& op);
    void evalOutput();
    void popFrame(const Op& op);
    void endTag();
    void pushCount(const Op& op);
    void random();
    void seedRandom();
    void callNative(const Op& op);
    void listFromInt();
    void listRange();
    void listRandom();
    void callExternal(const Op& op);
    void checkExternals();
    void refuseWhilePlaying(const char* what) const;
    bool holdsOwnItems(const InkList& list) const;
    void checkHostValue(const Value& v, const std::string& what) const;
    void checkLimits() const;
    void pushContent(const Op& op);
    void nextContent();
    bool incrementPointer();
    void visitChangedContainersDueToDivert();
    void choosePath(Pointer target, bool incrementTurn);
    bool followDefaultInvisibleChoice();
    void processChoice(const Op& op);
    void popCallStack();
    void forceEnd();
    void pushOutputText(std::string_view text);
    void restoreLine();

    Value pop();
    const Value& peek() const;
    void push(Value v) { state_.evaluation.push_back(std::move(v)); }
    bool truthy(const Value& v) const;
    std::string popChoiceText(std::vector<std::string>& tags);
    std::int32_t shuffleIndex();

    Pointer& currentPointer() { return state_.callStack.current().pointer; }
    bool& inExpression() { return state_.callStack.current().inExpression; }

    const Program& program_;
    StoryMemory memory_;
    PlayState state_;
    StoryVariables variables_;
    VisitCounts visitCounts_;
    LineLookAhead lookAhead_;

    std::string lineText_;
    std::vector<std::string> lineTags_;
    std::vector<Choice> choices_;
    bool choicesDirty_ = true;
    std::string scratch_;
    std::vector<std::int32_t> unpicked_; ///< scratch of shuffleIndex
    // Tens of thousands of times what a line of the game's stories takes, and reached in well
    // under a tenth of a second, so content that loops without output stops before the game
    // stalls (and within the fuzzer's time bound under the sanitizers).
    std::uint64_t stepLimit_ = 2'000'000;
    std::uint64_t steps_ = 0;
    bool broken_ = false;
    bool playing_ = false;  ///< inside continueLine(), where a bound function may call back
    std::vector<ExternalFunction> externals_; ///< by external id; empty when unbound
    bool allowFallbacks_ = true;
    bool externalsChecked_ = false;
};

} // namespace story
