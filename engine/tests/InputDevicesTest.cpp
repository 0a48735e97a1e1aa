/*
 * Feeds hand-made key, mouse and touch events to an Input and checks what can be read back from
 * it. The fixture's frame helper queues a batch and then begins a frame, so one call stands for
 * one frame, and what is held carries over to the next call.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

class InputDevices : public ::testing::Test {
protected:
    void frame(std::vector<InputEvent> events) {
        for (auto& e : events) input.queue(e);
        input.beginFrame();
    }
    Input input;
};

TEST_F(InputDevices, AKeyGoesDownInOneFrameAndStaysHeldUntilReleased) {
    frame({{Kind::KeyDown, {}, "space"}});
    EXPECT_TRUE(input.keyDown("space"));
    EXPECT_TRUE(input.keyHeld("space"));
    frame({{Kind::KeyDown, {}, "space"}}); // a repeat is no new press
    EXPECT_FALSE(input.keyDown("space"));
    EXPECT_TRUE(input.keyHeld("space"));
    // Space is let go while "a" goes down and up in the same batch. The count of 3 below covers
    // this batch alone, not the 5 events queued since the test began.
    frame({{Kind::KeyUp, {}, "space"}, {Kind::KeyDown, {}, "a"}, {Kind::KeyUp, {}, "a"}});
    EXPECT_FALSE(input.keyHeld("space"));
    EXPECT_TRUE(input.keyDown("a")); // pressed and released within the frame still counts
    EXPECT_FALSE(input.keyHeld("a"));
    EXPECT_EQ(input.frameEvents().size(), 3u);
}

TEST_F(InputDevices, TheHorizontalAxisFollowsArrowsAndAD) {
    const std::vector<std::pair<std::vector<std::string>, double>> cases = {
        {{}, 0}, {{"left"}, -1}, {{"a"}, -1}, {{"right"}, 1}, {{"d"}, 1}, {{"left", "d"}, 0}, {{"w"}, 0},
    };
    for (auto& [keys, value] : cases) {
        // A new Input for each case, because held keys carry over: with "left" still down, the
        // "right" case would give 0 instead of 1.
        Input fresh;
        for (auto& k : keys) fresh.queue({Kind::KeyDown, {}, k});
        fresh.beginFrame();
        EXPECT_EQ(fresh.axis("Horizontal"), value) << ::testing::PrintToString(keys);
    }
    EXPECT_EQ(input.axis("Vertical"), 0);
    input.setAxis("Horizontal", 0.5);
    frame({{Kind::KeyDown, {}, "left"}});
    EXPECT_EQ(input.axis("Horizontal"), 0.5); // a held value wins over the keys
    // A value out of range is accepted but read back cut to 1.
    input.setAxis("Horizontal", 3);
    EXPECT_EQ(input.axis("Horizontal"), 1);
}

TEST_F(InputDevices, ThePointerIsTheMouseOrTheLastTouch) {
    frame({{Kind::MouseMove, {10, 20}, ""}, {Kind::MouseDown, {30, 40}, ""}});
    EXPECT_EQ(input.mousePosition(), (Vec2{30, 40}));
    EXPECT_TRUE(input.mouseButtonHeld());
    frame({{Kind::MouseUp, {30, 40}, ""}, {Kind::TouchDown, {50, 60}, ""}, {Kind::TouchMove, {70, 80}, ""}});
    EXPECT_FALSE(input.mouseButtonHeld());
    EXPECT_TRUE(input.touchHeld());
    EXPECT_EQ(input.mousePosition(), (Vec2{70, 80}));
    EXPECT_EQ(input.touchPosition(), (Vec2{70, 80}));
}

} // namespace
