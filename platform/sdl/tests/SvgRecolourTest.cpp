/*
 * Checks that the static call SvgRecolour::recoloured rewrites the listed six-digit colours in a
 * piece of SVG text, leaves everything else as it was, and stops at its limit of swaps.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SvgRecolour.h"

using engine::Color;
using engine::ColourSwap;
using sdlfront::SvgRecolour;

namespace {

// The text must be a colour fromHex can read, since the result is dereferenced unchecked.
Color hex(const char* text) { return *Color::fromHex(text); }

TEST(SvgRecolour, SwapsSixDigitColoursWhereverTheDocumentWritesThemAndNothingElse) {
    const std::vector<ColourSwap> swaps{{hex("#F5CBA7"), hex("#8A5638")},
                                        {hex("#DDA27C"), hex("#663B23")},
                                        {hex("#F5CBA7"), hex("#FFFFFF")}}; // a second swap of one colour loses
    struct Case {
        const char* what;
        const char* in;
        const char* out;
    };
    // The stroke row also fixes the case of the output: #dda27c is found, and its replacement
    // comes out in capitals.
    const Case cases[] = {
        {"a fill", R"(<rect fill="#F5CBA7"/>)", R"(<rect fill="#8A5638"/>)"},
        {"lower case, a stroke", R"(<path stroke="#dda27c"/>)", R"(<path stroke="#663B23"/>)"},
        {"a gradient stop", R"(<stop stop-color="#F5CBA7"/>)", R"(<stop stop-color="#8A5638"/>)"},
        {"two on one line", R"(<g fill="#F5CBA7" stroke="#DDA27C"/>)", R"(<g fill="#8A5638" stroke="#663B23"/>)"},
        {"another colour", R"(<rect fill="#2A1730"/>)", R"(<rect fill="#2A1730"/>)"},
        {"eight digits are another colour", R"(<rect fill="#F5CBA7AA"/>)", R"(<rect fill="#F5CBA7AA"/>)"},
        {"five digits are none", R"(<rect fill="#F5CBA"/>)", R"(<rect fill="#F5CBA"/>)"},
        {"at the very end", "#F5CBA7", "#8A5638"},
        {"a mark alone", "#", "#"},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgRecolour::recoloured(c.in, swaps), c.out) << c.what;
}

TEST(SvgRecolour, AppliesAtMostItsLimitOfSwaps) {
    // Equal swaps fill the limit exactly, so the one pushed next is the first beyond it: #000001
    // must change while #F5CBA7 stays.
    std::vector<ColourSwap> swaps(SvgRecolour::kMaxSwaps, ColourSwap{hex("#000001"), hex("#000002")});
    swaps.push_back({hex("#F5CBA7"), hex("#8A5638")});
    EXPECT_EQ(SvgRecolour::recoloured(R"(fill="#F5CBA7" stroke="#000001")", swaps), R"(fill="#F5CBA7" stroke="#000002")");
}

} // namespace
