#include <gtest/gtest.h>

#include "story/TextFlags.h"

#include <cstdint>
#include <string>

namespace {

struct Flagged {
    const char* name;
    std::string text;
    std::uint8_t flags;
};

void PrintTo(const Flagged& f, std::ostream* os) { *os << f.name; }

class TextFlagsOfText : public ::testing::TestWithParam<Flagged> {};

TEST_P(TextFlagsOfText, MarkOnlyWhatTheOutputMustTreatApart) {
    EXPECT_EQ(int(story::textFlagsOf(GetParam().text)), int(GetParam().flags));
}

using story::TextHasEdgeNewline;
using story::TextInlineWhitespace;
using story::TextNewline;

// Only line breaks in the whitespace at either edge are split off into entries of their own;
// a break between words stays inside the text, so "a\nb" has no edge newline.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFlagsOfText,
    ::testing::Values(Flagged{"Empty", "", TextInlineWhitespace},
                      Flagged{"SpacesAndTabs", " \t ", TextInlineWhitespace},
                      Flagged{"Words", "Hello there", 0},
                      Flagged{"LineBreak", "\n", TextNewline | TextHasEdgeNewline},
                      Flagged{"TwoLineBreaks", "\n\n", TextHasEdgeNewline},
                      Flagged{"BreakBeforeWords", " \n Hi", TextHasEdgeNewline},
                      Flagged{"BreakAfterWords", "Hi \t\n", TextHasEdgeNewline},
                      Flagged{"BreakBetweenWords", "a\nb", 0},
                      Flagged{"BreakBetweenPaddedWords", " a \n b ", 0}));

} // namespace
