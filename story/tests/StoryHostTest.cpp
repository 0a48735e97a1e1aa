/*
 * Drives a story the way a host program would: binding external functions, jumping to paths,
 * calling story functions, and reading, setting and observing globals. Most tests share one story
 * whose undisturbed transcript is "Rating 5.", "Hola, Ana", "Mood 2.", "In the office.", and they
 * look for the difference that one host call makes. Failures are compared by message through
 * errorOf.
 */
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "StoryJson.h"
#include "story/Story.h"
#include "story/StoryError.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using storytest::kHostCalls;
using storytest::kUnboundBeep;

// Starts from wherever the story stands, so after a continueLine or choosePath it returns only
// what is left. It picks no choices and stops at the first point where the story cannot continue.
std::string playAll(story::Story& s) {
    std::string text;
    while (s.canContinue()) text += s.continueLine();
    return text;
}

using storytest::errorOf;

TEST(StoryExternals, ABoundFunctionIsCalledWithTheStoryArguments) {
    story::Story s(kHostCalls);
    std::vector<std::string> greeted;
    s.bindExternalFunction("rating", [](const std::vector<story::Value>& args) {
        EXPECT_TRUE(args.empty());
        return story::Value::makeInt(9);
    });
    s.bindExternalFunction("greet", [&](const std::vector<story::Value>& args) {
        // at() throws on a missing argument, where operator[] would read past the end.
        greeted.push_back(args.at(0).text);
        return story::Value::makeString("Hi " + args.at(0).text);
    });
    // Binding a name the story never declares is accepted and changes nothing in the transcript.
    s.bindExternalFunction("notInTheStory", [](const std::vector<story::Value>&) { return story::Value{}; });
    EXPECT_EQ(playAll(s), "Rating 9.\nHi Ana\nMood 2.\nIn the office.\n");
    // Looking past a line may call a function again when the look is undone; it never calls it with other arguments.
    ASSERT_FALSE(greeted.empty());
    for (const std::string& who : greeted) EXPECT_EQ(who, "Ana");
}

TEST(StoryExternals, AnUnboundFunctionRunsTheStorysOwnFunctionOfItsName) {
    // Same story as above with nothing bound: the rating is 5 instead of 9 and the greeting
    // "Hola," instead of "Hi".
    story::Story s(kHostCalls);
    EXPECT_EQ(playAll(s), "Rating 5.\nHola, Ana\nMood 2.\nIn the office.\n");
}

TEST(StoryExternals, AFunctionNothingCanStandInForFailsBeforeTheFirstLine) {
    story::Story beep(kUnboundBeep);
    EXPECT_EQ(errorOf([&] { beep.continueLine(); }), "EXTERNAL function 'beep' is not bound and has no ink function to fall back on");
    // The failure is final: the story does not offer to continue after it.
    EXPECT_FALSE(beep.canContinue());

    story::Story strict(kHostCalls);
    strict.setAllowExternalFallbacks(false);
    strict.bindExternalFunction("greet", [](const std::vector<story::Value>&) { return story::Value::makeString("x"); });
    EXPECT_EQ(errorOf([&] { strict.continueLine(); }), "EXTERNAL function 'rating' is not bound (and ink fallbacks are off)");
}

TEST(StoryExternals, AResultTheStoryCannotHoldIsRefused) {
    story::Story s(kHostCalls);
    s.bindExternalFunction("rating", [](const std::vector<story::Value>&) {
        // Built by hand because Value has no maker for this kind; the refusal names the kind, not
        // the made-up id.
        story::Value target;
        target.kind = story::ValueKind::DivertTarget;
        target.id = 12345;
        return target;
    });
    EXPECT_NE(errorOf([&] { s.continueLine(); }).find("the result of EXTERNAL function 'rating' cannot be a DivertTarget"),
              std::string::npos);
}

TEST(StoryHost, ChoosingAPathPlaysFromThere) {
    story::Story s(kHostCalls);
    s.choosePath("office.desk");
    // Mood is still 1 because the jump skipped the lines that raise it to 2 in a full play.
    EXPECT_EQ(playAll(s), "At the desk, mood 1.\n");
    // The story has run out of lines here, and choosing a path makes it playable again.
    s.choosePath("office");
    EXPECT_EQ(playAll(s), "In the office.\n");
    EXPECT_EQ(errorOf([&] { s.choosePath("office.nowhere"); }), "the path 'office.nowhere' leads nowhere");
    EXPECT_EQ(errorOf([&] { s.choosePath(""); }), "the path '' leads nowhere");
}

TEST(StoryHost, EvaluatingAFunctionGivesItsResultAndTextAndLeavesTheStoryWhereItWas) {
    story::Story s(kHostCalls);
    EXPECT_EQ(s.continueLine(), "Rating 5.\n");
    const story::FunctionResult sum = s.evaluateFunction("add", {story::Value::makeInt(2), story::Value::makeFloat(0.5)});
    // 2 + 0.5 is not whole, so the sum stays a Float; what the function prints comes back
    // separately in output.
    EXPECT_EQ(sum.value.kind, story::ValueKind::Float);
    EXPECT_EQ(sum.value.number, 2.5);
    EXPECT_EQ(sum.output, "Adding 2 and 0.5.\n");
    const story::FunctionResult talk = s.evaluateFunction("noisy");
    // A function without a return value gives Void, not the None of a variable that was never set.
    EXPECT_EQ(talk.value.kind, story::ValueKind::Void);
    EXPECT_EQ(talk.output, "Just talk.\n");
    // The second line of the normal transcript comes next, so the two evaluations neither consumed
    // nor added a line.
    EXPECT_EQ(s.continueLine(), "Hola, Ana\n");
    EXPECT_EQ(playAll(s), "Mood 2.\nIn the office.\n");

    EXPECT_EQ(errorOf([&] { s.evaluateFunction("subtract"); }), "the story has no function 'subtract'");
    // This path exists, as choosePath can play it, but it is not a function.
    EXPECT_EQ(errorOf([&] { s.evaluateFunction("office.desk"); }), "the story has no function 'office.desk'");
}

TEST(StoryHost, GlobalsAreReadAndSetByName) {
    story::Story s(kHostCalls);
    // Globals hold their declared values before the first line is played.
    EXPECT_EQ(s.variable("mood").number, 1);
    EXPECT_EQ(s.variable("name").text, "Ana");
    s.setVariable("mood", story::Value::makeInt(40));
    s.setVariable("name", story::Value::makeString("Luis"));
    // The story adds 1 to mood, so 40 prints as 41.
    EXPECT_EQ(playAll(s), "Rating 5.\nHola, Luis\nMood 41.\nIn the office.\n");
    EXPECT_EQ(errorOf([&] { s.variable("who"); }), "the story has no global variable 'who'");
    // A default Value has kind None, which valueKindName spells "nothing" in the message.
    EXPECT_EQ(errorOf([&] { s.setVariable("mood", story::Value{}); }), "a variable's new value cannot be a nothing value from the host");
}

TEST(StoryHost, AnObserverHearsOfEachChangeOnceWithTheNewValue) {
    story::Story s(kHostCalls);
    std::vector<std::pair<std::string, double>> heard;
    s.observeVariable("mood", [&](std::string_view name, const story::Value& v) { heard.emplace_back(name, v.number); });
    s.continueLine();
    // Registering does not report the current value, and the first line leaves mood alone.
    EXPECT_TRUE(heard.empty());
    s.setVariable("mood", story::Value::makeInt(1));  // the same value: nothing to tell
    EXPECT_TRUE(heard.empty());
    playAll(s);
    s.setVariable("mood", story::Value::makeInt(7));
    // One entry for the story's own change from 1 to 2 and one for the host's 7; setting 1 over 1
    // left none.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"mood", 2}, {"mood", 7}}));
    EXPECT_EQ(errorOf([&] { s.observeVariable("who", nullptr); }), "the story has no global variable 'who'");
}

TEST(StoryHost, ABoundFunctionCannotTurnTheStoryWhileItPlaysALine) {
    story::Story s(kHostCalls);
    s.bindExternalFunction("rating", [&](const std::vector<story::Value>&) {
        // This runs inside continueLine, so the story is in the middle of a line when the path is
        // asked for.
        s.choosePath("office");
        return story::Value::makeInt(1);
    });
    EXPECT_NE(errorOf([&] { s.continueLine(); }).find("cannot choose a path while the story plays a line"), std::string::npos);
}

} // namespace
