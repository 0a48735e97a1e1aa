#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

using sdlfront::Letterbox;

// The canvas keeps its 16:9 shape in any window: bars on the two sides that are too long.
TEST(Letterbox, FitsTheCanvasWholeAndCentred) {
    struct Case {
        int w, h;
        double x, y, width, height;
    };
    const Case cases[] = {
        {1920, 1080, 0, 0, 1920, 1080},
        {1280, 720, 0, 0, 1280, 720},
        {1000, 1000, 0, 218.75, 1000, 562.5},
        {2000, 720, 360, 0, 1280, 720},
        {0, 0, 0, 0.21875, 1, 0.5625}, // a minimised window: tiny, never zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Rect v = Letterbox(c.w, c.h).viewport();
        EXPECT_NEAR(v.x, c.x, 1e-9);
        EXPECT_NEAR(v.y, c.y, 1e-9);
        EXPECT_NEAR(v.width, c.width, 1e-9);
        EXPECT_NEAR(v.height, c.height, 1e-9);
    }
}

TEST(Letterbox, MapsPointsBothWays) {
    const Letterbox box(1000, 1000);
    const engine::Vec2 pixel = box.toPixel({480, 270});
    EXPECT_DOUBLE_EQ(pixel.x, 250);
    EXPECT_DOUBLE_EQ(pixel.y, 359.375);
    const engine::Vec2 back = box.toCanvas(pixel);
    EXPECT_DOUBLE_EQ(back.x, 480);
    EXPECT_DOUBLE_EQ(back.y, 270);
}
