/*
 * Plays whole stories into a string stream and compares the transcript, in which each line, tag,
 * choice and decision has its own keyword. The policy passed in settles which choice is taken, so
 * one story can be steered down either branch. An empty policy takes the first choice.
 */
#include <gtest/gtest.h>

#include "StoryJson.h"
#include "story/Story.h"
#include "story/TranscriptPlayer.h"

#include <sstream>
#include <string>

namespace {

using story::TranscriptPlayer;

std::string transcriptOf(const char* json, const TranscriptPlayer::Policy& policy) {
    story::Story s(json);
    std::ostringstream out;
    TranscriptPlayer::play(s, policy, out);
    return out.str();
}

TEST(TranscriptPlayer, WritesLinesTagsChoicesAndTheEnd) {
    EXPECT_EQ(transcriptOf(storytest::kTwoChoices, {}),
              "LINE Hello, world.\n"
              "TAG greeting\n"
              "LINE Second line.\n"
              "CHOICE 0 Left\n"
              "CHOICE 1 Right\n"
              "CHOSE 0\n"
              "LINE Left\n"
              "TAG l\n"
              "LINE Went left.\n"
              "END\n");
}

TEST(TranscriptPlayer, TakesTheListedChoiceAndTheLastOneForNumbersPastIt) {
    const std::string listed = transcriptOf(storytest::kTwoChoices, {{1}, false});
    EXPECT_NE(listed.find("CHOSE 1\nLINE Right\n"), std::string::npos) << listed;
    // There is no choice 7 among the two open ones, so the last, index 1, is taken.
    const std::string past = transcriptOf(storytest::kTwoChoices, {{7}, false});
    EXPECT_NE(past.find("CHOSE 1\nLINE Right\n"), std::string::npos) << past;
}

TEST(TranscriptPlayer, ModuloTakesTurnModuloOpenChoices) {
    // The first choice point is turn 0, and 0 % 2 is the first choice.
    const std::string modulo = transcriptOf(storytest::kTwoChoices, {{}, true});
    EXPECT_NE(modulo.find("CHOSE 0\nLINE Left\n"), std::string::npos) << modulo;
}

TEST(TranscriptPlayer, StopsAfterTheLineLimit) {
    const std::string endless = transcriptOf(storytest::kEndlessLines, {});
    // An endless story gives the exact limit of lines and then LIMIT in place of END.
    EXPECT_EQ(endless.size(), TranscriptPlayer::lineLimit * std::string("LINE Again.\n").size() + std::string("LIMIT\n").size());
    // 18 characters are the last line, 12 with its newline, and LIMIT, 6 with its own.
    EXPECT_EQ(endless.substr(endless.size() - 18), "LINE Again.\nLIMIT\n");
}

} // namespace
