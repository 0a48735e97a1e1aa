/*
 * Plays small compiled stories through the public calls: continueLine while canContinue holds,
 * then currentChoices and choose. The checks cover what a player gets and how play is refused or
 * cut short when the caller or the story goes wrong. For failures, errorOf yields the error's
 * message and says looks for a phrase in it.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "StoryJson.h"
#include "story/Story.h"
#include "story/StoryError.h"

#include <set>
#include <string>
#include <vector>

namespace {

using storytest::kTwoChoices;

using storytest::errorOf;

bool says(const std::string& message, const char* part) { return message.find(part) != std::string::npos; }

TEST(StoryPlaying, LinesComeWithTheirTagsAndEndInChoices) {
    story::Story s(kTwoChoices);
    ASSERT_TRUE(s.canContinue());
    EXPECT_EQ(s.continueLine(), "Hello, world.\n");
    EXPECT_EQ(s.currentTags(), std::vector<std::string>{"greeting"});
    EXPECT_EQ(s.continueLine(), "Second line.\n");
    EXPECT_TRUE(s.currentTags().empty());
    EXPECT_FALSE(s.canContinue());

    const auto& choices = s.currentChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].text, "Left");
    EXPECT_EQ(choices[0].index, 0);
    EXPECT_EQ(choices[0].tags, std::vector<std::string>{"l"});
    EXPECT_EQ(choices[1].text, "Right");
    EXPECT_EQ(choices[1].index, 1);
}

TEST(StoryPlaying, ChoosingPlaysTheChosenBranchToTheEnd) {
    story::Story s(kTwoChoices);
    while (s.canContinue()) s.continueLine();
    s.choose(1);
    EXPECT_TRUE(s.currentChoices().empty());
    std::string rest;
    while (s.canContinue()) rest += s.continueLine();
    // The text of the choice is played as a line of its own before the branch.
    EXPECT_EQ(rest, "Right\nWent right.\n");
    EXPECT_TRUE(s.currentChoices().empty());
}

TEST(StoryPlaying, AChoiceOutOfRangeIsRefusedAndTheStoryStillPlays) {
    story::Story s(kTwoChoices);
    while (s.canContinue()) s.continueLine();
    EXPECT_TRUE(says(errorOf([&] { s.choose(2); }), "choice index 2 is out of range: 2 choices are open"));
    EXPECT_TRUE(says(errorOf([&] { s.choose(-1); }), "out of range"));
    // Choosing still works, which shows that the two refusals left the open choices as they were.
    s.choose(0);
    ASSERT_TRUE(s.canContinue());
    EXPECT_EQ(s.continueLine(), "Left\n");
}

TEST(StoryPlaying, ChoosingBeforeAnyChoiceIsOpenIsRefused) {
    story::Story s(kTwoChoices);
    EXPECT_TRUE(says(errorOf([&] { s.choose(0); }), "0 choices are open"));
}

TEST(StoryPlaying, ContinuingPastTheEndIsRefused) {
    story::Story s(kTwoChoices);
    while (s.canContinue()) s.continueLine();
    // Play has halted at the two open choices, where canContinue is false; asking for a line there
    // is an error, not an empty line.
    EXPECT_TRUE(says(errorOf([&] { s.continueLine(); }), "cannot continue"));
}

TEST(StoryPlaying, ContentThatLoopsWithoutOutputStopsAtTheStepLimit) {
    story::Story s(storytest::kSilentLoop);
    // The loop only adds 1 to x, so no line ever ends. The limit set here also fixes the number in
    // the message.
    s.setStepLimit(10000);
    EXPECT_TRUE(says(errorOf([&] { s.continueLine(); }), "took 10000 steps without finishing a line"));
    // A story that failed stays stopped rather than playing on from a broken state.
    EXPECT_FALSE(s.canContinue());
}

TEST(StoryPlaying, RunawayRecursionIsAnErrorNotACrash) {
    story::Story s(storytest::kEndlessRecursion);
    EXPECT_TRUE(says(errorOf([&] { s.continueLine(); }), "call stack is too deep"));
}

TEST(StoryPlaying, RunawayRecursionThatPrintsAtEveryLevelStopsAtTheDepthLimit) {
    story::Story s(storytest::kTalkativeRecursion);
    int lines = 0;
    const std::string error = errorOf([&] {
        while (s.canContinue()) {
            EXPECT_EQ(s.continueLine(), "Deeper.\n");
            // Counted after the call returns, so the one that throws adds nothing; capture by
            // reference keeps the count when the exception leaves the lambda.
            ++lines;
        }
    });
    EXPECT_TRUE(says(error, "call stack is too deep")) << error;
    // One line per level, and the limit is a thousand levels.
    EXPECT_GE(lines, 998);
    EXPECT_LE(lines, 1000);
}

// A line that grows by one piece of text for ever ("a", divert, "a", ...) stops at the limit of
// a line's pieces; each piece costs the same however long the line is, so this takes a moment.
TEST(StoryPlaying, ALineThatNeverEndsStopsAtThePieceLimit) {
    story::Story s(R"({"inkVersion":21,"root":[[{"->":"l"},"done",null],"done",{"l":["^a",{"->":"l"},null]}],"listDefs":{}})");
    // A step limit error would not match this message, so the piece limit has to be reached first.
    EXPECT_TRUE(says(errorOf([&] { s.continueLine(); }), "a line grew too long without ending"));
}

// "pop" and "out" take a value off the evaluation stack; with none there the story is broken.
TEST(StoryPlaying, PoppingOrPrintingFromAnEmptyEvaluationStackIsRefused) {
    for (const char* command : {"pop", "out"}) {
        // The command follows ev at once, so no value has been pushed. The line before it must
        // still come out, with the error left to the next call.
        story::Story s(std::string(R"({"inkVersion":21,"root":[["^Hi","\n","ev",")") + command +
                       R"(","/ev","^Ho","\n","end",null],null],"listDefs":{}})");
        EXPECT_EQ(s.continueLine(), "Hi\n") << command;
        EXPECT_TRUE(says(errorOf([&] { s.continueLine(); }), "the evaluation stack is empty")) << command;
    }
}

std::string rollWith(std::int64_t seed) {
    story::Story s(storytest::kRandomRoll);
    // The seed has to be set before the first line, since that line holds both rolls and the
    // shuffle.
    s.setSeed(seed);
    return s.continueLine();
}

TEST(StoryPlaying, TheSeedDecidesRandomNumbersAndShuffles) {
    EXPECT_EQ(rollWith(7), rollWith(7));
    std::set<std::string> rolls;
    for (std::int64_t seed : {1, 2, 3, 4, 5}) rolls.insert(rollWith(seed));
    // Five seeds must give at least four different lines, so one chance repeat is allowed.
    EXPECT_GT(rolls.size(), 3u) << "different seeds should mostly roll differently";

    story::Story s(storytest::kRandomRoll);
    s.setSeed(42);
    EXPECT_EQ(s.seed(), 42);
}

TEST(StoryPlaying, AMovedStoryPlaysOn) {
    story::Story first(kTwoChoices);
    // One line is played first, so the move has to carry the position and not just the content.
    first.continueLine();
    story::Story moved = std::move(first);
    EXPECT_EQ(moved.continueLine(), "Second line.\n");
}

} // namespace
