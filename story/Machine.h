#pragma once

#include "story/CallStack.h"
#include "story/Choice.h"
#include "story/OutputStream.h"
#include "story/Program.h"
#include "story/StoryMemory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace story {

/// Plays a Program: steps through its content, produces one line per continueLine(), and
/// collects choices. Line breaks are confirmed by looking ahead, as the reference player does,
/// with the look-ahead undone from a snapshot when the next line has already begun.
class Machine {
public:
    /// Prepares to play from the top, with the story's global variables declared.
    explicit Machine(const Program& program);

    /// True when continueLine() has more to produce.
    bool canContinue() const { return !broken_ && !callStack_.current().pointer.isNull(); }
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
    void setSeed(std::int64_t seed) { registers_.storySeed = static_cast<double>(seed); }
    /// Caps the steps one line may take, so content that loops without output stops with an error.
    void setStepLimit(std::uint64_t steps) { stepLimit_ = steps; }

private:
    struct PendingChoice {
        std::string text;
        std::vector<std::string> tags;
        Pointer target;
        Thread thread;
        bool invisibleDefault = false;
    };
    struct Registers {
        std::int32_t turnIndex = -1;
        double storySeed = 0;
        double previousRandom = 0;
        bool didSafeExit = false;
        Pointer diverted;
    };
    struct Snapshot {
        CallStack callStack;
        std::vector<Value> evaluation;
        OutputStream output;
        std::vector<PendingChoice> choices;
        Registers registers;
    };
    enum class Change { None, Extended, NewlineRemoved };

    void continueInternal();
    bool continueSingleStep();
    void step();
    bool performLogic(const Op& op);
    void checkLimits();
    void pushContent(const Op& op);
    void nextContent();
    bool incrementPointer();
    void visitContainer(std::int32_t container, bool atStart);
    void visitChangedContainersDueToDivert();
    void choosePath(Pointer target, bool incrementTurn);
    bool followDefaultInvisibleChoice();
    void processChoice(const Op& op);
    void popCallStack();
    void forceEnd();
    void pushOutputText(std::string_view text);

    Value pop();
    const Value& peek() const;
    void push(Value v) { evaluation_.push_back(std::move(v)); }
    bool truthy(const Value& v) const;
    std::string popChoiceText(std::vector<std::string>& tags);

    Value variable(std::int32_t name, std::int32_t context = -1);
    const Value* rawVariable(std::int32_t name, std::int32_t context);
    void assign(const Op& op, Value value);
    bool globalExists(std::int32_t name) const;
    void setTemp(std::int32_t name, Value value, bool declare, std::int32_t context);
    std::int32_t contextForVariable(std::int32_t name);

    std::int32_t visitCount(std::int32_t container);
    std::int32_t turnsSince(std::int32_t container);
    std::int32_t shuffleIndex();
    std::string pathOf(std::int32_t container) const;

    Pointer& currentPointer() { return callStack_.current().pointer; }
    bool& inExpression() { return callStack_.current().inExpression; }

    void takeSnapshot();
    void restoreSnapshot();
    void discardSnapshot();
    Change newlineChange();
    [[noreturn]] void fail(const std::string& message);

    const Program& program_;
    StoryMemory memory_;
    CallStack callStack_;
    std::vector<Value> evaluation_;
    OutputStream output_;
    std::vector<PendingChoice> pending_;
    Registers registers_;

    Snapshot snapshot_;
    bool snapshotActive_ = false;
    bool restoredLine_ = false; ///< the line ended by restoring the snapshot, whose text is snapshotText_
    std::string snapshotText_;
    std::size_t snapshotTags_ = 0;
    std::uint64_t checkedVersion_ = 0;
    Change checkedChange_ = Change::None;

    std::string lineText_;
    std::vector<std::string> lineTags_;
    std::vector<Choice> choices_;
    bool choicesDirty_ = true;
    std::string scratch_;
    std::vector<std::int32_t> ancestors_;
    std::uint64_t stepLimit_ = 50'000'000;
    std::uint64_t steps_ = 0;
    bool broken_ = false;
};

} // namespace story
