/*
 * Pins down how SVG text is rewritten and measured without drawing it. The expected strings are
 * compared whole, so attribute order and untouched text count as much as the numbers. Documents
 * that cannot be handled must give an empty result, not a half-changed copy.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SvgSizer.h"

using sdlfront::SvgSizer;

// The new size attributes come first and replace the old ones, in either quote style; the
// remaining attributes keep their order, and the child's own width and height stay.
TEST(SvgSizer, GivesTheRootTheDrawnSizeAndKeepsEverythingElse) {
    const std::string doc = R"(<?xml version="1.0"?>
<!-- an <svg> in a comment is not the root -->
<svg xmlns="http://www.w3.org/2000/svg" width="400" height='110' viewBox="0 0 400 110" preserveAspectRatio="xMidYMid">
  <rect width="400" height="110"/>
</svg>)";
    const auto sized = SvgSizer::sized(doc, 267, 73);
    ASSERT_TRUE(sized);
    EXPECT_EQ(*sized, R"(<?xml version="1.0"?>
<!-- an <svg> in a comment is not the root -->
<svg width="267" height="73" preserveAspectRatio="none" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 110">
  <rect width="400" height="110"/>
</svg>)");
}

// A picture drawn 100000 pixels wide shows only a window's worth: the root keeps that part of its
// view box, at that part's size.
TEST(SvgSizer, CropsTheViewBoxToThePartShown) {
    const std::string doc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100" viewBox="10 20 400 100"><rect/></svg>)";
    // Across, 400 units over 100000 pixels is 0.004 a pixel: x is 10 + 25000 * 0.004 = 110 and the
    // width 1920 * 0.004 = 7.68. Down, the scale is 0.002, giving 22 and 2.16.
    const auto part = SvgSizer::cropped(doc, 100000, 50000, {25000, 1000, 1920, 1080});
    ASSERT_TRUE(part);
    EXPECT_EQ(*part, R"(<svg width="1920" height="1080" preserveAspectRatio="none" viewBox="110 22 7.68 2.16" xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
    // Without a view box there is nothing to crop, and a drawn width of 0 gives no scale.
    EXPECT_FALSE(SvgSizer::cropped(R"(<svg width="10" height="10"><rect/></svg>)", 100000, 100000, {0, 0, 10, 10}));
    EXPECT_FALSE(SvgSizer::cropped(doc, 0, 100, {0, 0, 10, 10}));
}

TEST(SvgSizer, LeavesDocumentsItCannotResize) {
    // The second case guards against taking a tag that merely begins with "svg" for the root.
    const std::pair<const char*, const char*> cases[] = {
        {"no viewBox", R"(<svg width="10" height="10"><rect/></svg>)"},
        {"no root", R"(<svgx viewBox="0 0 1 1"/>)"},
        {"broken attribute", R"(<svg viewBox="0 0 1 1" width=10><rect/></svg>)"},
        {"unterminated tag", R"(<svg viewBox="0 0 1 1")"},
    };
    for (auto [what, doc] : cases) EXPECT_FALSE(SvgSizer::sized(doc, 5, 5)) << what;
}

TEST(SvgSizer, ReadsTheDeclaredSizeWithoutRasterising) {
    struct Case {
        const char* what;
        const char* doc;
        double width, height; // 0: no size declared in pixels
    };
    // Width and height win over the view box, which counts when they are absent; percentages give
    // no size even though a view box is there.
    const Case cases[] = {
        {"width and height", R"(<svg width="1920" height="1080" viewBox="0 0 960 540"/>)", 1920, 1080},
        {"in px", R"(<svg width="80px" height=" 40px " viewBox="0 0 1 1"/>)", 80, 40},
        {"viewBox only", R"(<svg viewBox="0, 0, 400.5 110"/>)", 400.5, 110},
        {"percentages", R"(<svg width="100%" height="100%" viewBox="0 0 4 4"/>)", 0, 0},
        {"nothing", R"(<svg><rect/></svg>)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = SvgSizer::declaredSize(c.doc);
        if (c.width == 0) {
            EXPECT_FALSE(size);
            continue;
        }
        ASSERT_TRUE(size);
        EXPECT_DOUBLE_EQ(size->width, c.width);
        EXPECT_DOUBLE_EQ(size->height, c.height);
    }
}
