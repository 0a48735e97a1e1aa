#include <gtest/gtest.h>

#include "platform/sdl/SvgSizer.h"

using sdlfront::SvgSizer;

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

TEST(SvgSizer, LeavesDocumentsItCannotResize) {
    const std::pair<const char*, const char*> cases[] = {
        {"no viewBox", R"(<svg width="10" height="10"><rect/></svg>)"},
        {"no root", R"(<svgx viewBox="0 0 1 1"/>)"},
        {"broken attribute", R"(<svg viewBox="0 0 1 1" width=10><rect/></svg>)"},
        {"unterminated tag", R"(<svg viewBox="0 0 1 1")"},
    };
    for (auto [what, doc] : cases) EXPECT_FALSE(SvgSizer::sized(doc, 5, 5)) << what;
}
