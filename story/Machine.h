#pragma once

#include "story/Choice.h"
#include "story/LineLookAhead.h"
#include "story/PlayState.h"
#include "story/Program.h"
#include "story/StoryMemory.h"
#include "story/StoryVariables.h"
#include "story/VisitCounts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace story {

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

private:
    using PendingChoice = PlayState::PendingChoice;

    void continueInternal();
    bool continueSingleStep();
    void step();
    bool performLogic(const Op& op);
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
    std::uint64_t stepLimit_ = 50'000'000;
    std::uint64_t steps_ = 0;
    bool broken_ = false;
};

} // namespace story
