/*
 * Drives two ways of moving a character through a real engine with queued input and fixed frames,
 * then reads back positions, destinations, log lines and pictures. A press or touch on the floor
 * gives the Walker's agent a destination, while the keyboard axis slides the Dummy directly. The
 * Walking fixture loads a bare scene; Dressed reuses its helpers with a scene that adds sprites
 * and walk cycles. Input takes effect only when a frame runs, so tests queue or set it first, step
 * frames, and check afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/camera/SpriteRenderer.h"
#include "engine/camera/WorldPosition.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/movement/Dummy_Char_Controller.h"
#include "game/movement/PlayerMovementController.h"
#include "game/movement/WalkCycle.h"

namespace {

using engine::InputEvent;
using engine::Vec2;
using engine::Vec3;
using Kind = InputEvent::Kind;

constexpr double kFrame = 1.0 / 60;

// The camera shows world units as canvas points, with world y = 1080 - canvas y. The floor's
// collider covers canvas y 780..1080 across the screen (world y 0..300); the surface the agent
// walks on is the strip world y 20..120 within it. Above y 780 nothing is hit.
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [960, 540], "components": [{"type": "Camera", "orthographicSize": 540}]},
  {"name": "Floor", "components": [
    {"type": "BoxCollider2D", "size": [1920, 300], "offset": [960, 150]},
    {"type": "NavMeshSurface", "polygons": [[[0, 20], [1920, 20], [1920, 120], [0, 120]]]}]},
  {"name": "Walker", "position": [200, 50], "components": [
    {"type": "NavMeshAgent", "speed": 600, "acceleration": 3000},
    {"type": "PlayerMovementController"}]},
  {"name": "Dummy", "position": [100, 500], "components": [{"type": "Dummy_Char_Controller"}]},
  {"name": "Runner", "components": [{"type": "dialogue_manager"}]}
]})";

class Walking : public ::testing::Test {
protected:
    // The scene is loaded and run for one frame, so a test starts with components that have
    // already been through a frame; the input test reads the walker's actions straight away.
    void SetUp() override {
        engine_.setScene(engine::SceneLoader::fromText("scenes/W.json", kScene, "W", 0, engine_));
        engine_.frame(kFrame);
    }
    // The result is dereferenced at once, so the name must exist in the loaded scene. Hidden
    // objects are found too, which the test that hides the Walker needs in order to show it again.
    engine::SceneObject& object(const char* name) { return *engine_.activeScene()->findIncludingHidden(name); }
    game::PlayerMovementController& walker() { return *object("Walker").getComponent<game::PlayerMovementController>(); }
    engine::NavMeshAgent& agent() { return *object("Walker").getComponent<engine::NavMeshAgent>(); }
    game::dialogue_manager& runner() { return *object("Runner").getComponent<game::dialogue_manager>(); }
    // Points are canvas points, with y growing downwards. The move is queued before the press so
    // that the pointer is already there when the press is handled. The release goes into a second
    // frame, so one click runs two frames in all and movement may already have begun when it
    // returns.
    void click(Vec2 at) {
        engine_.input().queue({Kind::MouseMove, at, ""});
        engine_.input().queue({Kind::MouseDown, at, ""});
        engine_.frame(kFrame);
        engine_.input().queue({Kind::MouseUp, at, ""});
        engine_.frame(kFrame);
    }
    // No mouse move is queued, so the mouse stays where the last click left it and a handler
    // reading the mouse position would get the wrong point.
    void touch(Vec2 at) {
        engine_.input().queue({Kind::TouchDown, at, ""});
        engine_.frame(kFrame);
        engine_.input().queue({Kind::TouchUp, at, ""});
        engine_.frame(kFrame);
    }

    // Order matters here: the engine is built from the folder's path and the capture from the
    // engine's log, and destruction runs the other way round. Because the capture exists before
    // SetUp loads the scene, counts in a test include whatever was logged during loading.
    enginetest::ContentFolder folder_;
    engine::Engine engine_{folder_.path()};
    engine::LogCapture log{engine_.log()};
};

// Canvas y 1000 is world y 1080 - 1000 = 80, and 900 is 180. The second point lies above the
// walkable strip, which ends at 120, yet the destination stays the pressed point: it is not pulled
// onto the surface.
TEST_F(Walking, APressOnTheFloorSendsTheAgentThereWithZeroDepth) {
    agent().setDestination({10, 30, 7}); // a depth the press must not keep
    click({1000, 1000});
    EXPECT_EQ(agent().destination(), (Vec3{1000, 80, 0}));
    // A touch is read where the finger is, wherever the mouse last was.
    touch({400, 900});
    EXPECT_EQ(agent().destination(), (Vec3{400, 180, 0}));
    EXPECT_FALSE(log.contains("Error"));
}

// Canvas y 300 is world y 780, well above the collider's top edge at 300. The click spans two
// frames, so a count of one also shows that holding the button does not repeat the handler.
TEST_F(Walking, APressOverNothingLogsErrorOnceAndKeepsTheOldDestination) {
    click({1000, 1000});
    click({1000, 300});
    EXPECT_EQ(log.count("Error"), 1);
    EXPECT_EQ(agent().destination(), (Vec3{1000, 80, 0}));
}

TEST_F(Walking, TheAgentWalksTheCharacterUprightToTheNearestPointOfTheSurface) {
    EXPECT_FALSE(agent().updateRotation);
    EXPECT_FALSE(agent().updateUpAxis);
    click({1000, 850}); // on the floor's collider, above the walkable strip
    // An Invalid status also keeps the loop going, so it does not end before a path has been
    // found. The limit of 180 frames is three seconds; 800 units at 600 a second take about a
    // second and a half with the acceleration, so a walker that never arrives fails the checks
    // below instead of hanging.
    for (int i = 0; i < 180 && (agent().hasPath() || agent().pathStatus() == engine::NavPath::Status::Invalid); ++i) engine_.frame(kFrame);
    EXPECT_NEAR(engine::worldPositionOf(object("Walker")).x, 1000, 1e-9);
    EXPECT_EQ(engine::worldPositionOf(object("Walker")).y, 120);
    // The press was at world y 230, off the strip, so the path can only reach the strip's upper
    // edge at 120 and counts as partial.
    EXPECT_EQ(agent().pathStatus(), engine::NavPath::Status::Partial);
    EXPECT_EQ(object("Walker").transform().rotation, (Vec3{}));
}

// Unlike the keyboard mover, which a playing story stops, the press handler does not look at
// dialogueIsPlaying.
TEST_F(Walking, PressesStillSetDestinationsWhileAStoryPlays) {
    runner().dialogueIsPlaying = true;
    click({1500, 1000});
    EXPECT_EQ(agent().destination(), (Vec3{1500, 80, 0}));
}

TEST_F(Walking, DisablingSwitchesBothActionsOffAndEnablingOnlyWalkWithoutASecondSubscription) {
    // The same actions object is checked before hiding and after showing again, so it has to
    // survive the walker being disabled.
    game::InputActions& input = *walker()._input;
    EXPECT_TRUE(input.m_Player_Walk->enabled());
    EXPECT_FALSE(input.m_Player_Menu->enabled());
    object("Walker").setShown(false);
    engine_.frame(kFrame);
    EXPECT_FALSE(input.m_Player_Walk->enabled());
    EXPECT_FALSE(input.m_Player_Menu->enabled());
    click({1000, 1000});
    // The press on the floor while hidden reached no handler, so the destination is still the
    // default zero.
    EXPECT_EQ(agent().destination(), (Vec3{}));

    object("Walker").setShown(true);
    engine_.frame(kFrame);
    EXPECT_TRUE(input.m_Player_Walk->enabled());
    EXPECT_FALSE(input.m_Player_Menu->enabled());
    // A press over nothing logs one Error for each handler call, which makes the log a counter of
    // subscriptions: a second one added on enabling would give 2.
    click({1000, 300});
    EXPECT_EQ(log.count("Error"), 1) << "one subscription, one handler call per press";
    click({1000, 1000});
    EXPECT_EQ(agent().destination(), (Vec3{1000, 80, 0}));
}

// The expected distance is axis × speed × frame × timeScale, with a speed of 255 units a second:
// 0.5 × 255 × 0.02 = 2.55, and -1 × 255 × 0.1 = -25.5.
struct SlideCase {
    const char* what;
    double axis;
    double frame;
    double timeScale;
    bool storyPlays;
    double moved;
};

TEST_F(Walking, TheKeyboardMoverSlidesByAxisSpeedAndGameTimeUnlessAStoryPlays) {
    const std::vector<SlideCase> cases = {
        {"half the axis for 0.02 s", 0.5, 0.02, 1, false, 2.55},
        {"the axis at rest", 0, 0.02, 1, false, 0},
        {"full left", -1, 0.1, 1, false, -25.5},
        {"while a story plays", 1, 0.02, 1, true, 0},
        {"while the game is paused", 1, 0.02, 0, false, 0},
    };
    // Each case sets the axis, the time scale and the story flag anew, so none leaks into the
    // next. The Dummy is not put back, which is why the distance is measured from its position
    // just before the frame.
    for (const auto& c : cases) {
        engine_.input().setAxis("Horizontal", c.axis);
        engine_.clock().setTimeScale(c.timeScale);
        runner().dialogueIsPlaying = c.storyPlays;
        const double before = object("Dummy").transform().position.x;
        engine_.frame(c.frame);
        EXPECT_NEAR(object("Dummy").transform().position.x - before, c.moved, 1e-9) << c.what;
        EXPECT_EQ(object("Dummy").transform().position.y, 500) << c.what;
    }
}

// The same room with pictures: the walker and the keyboard mover each carry a walk cycle of four
// pictures, one every 50 units, and stand on a fifth.
const char* kDressedScene = R"({"objects": [
  {"name": "Camera", "position": [960, 540], "components": [{"type": "Camera", "orthographicSize": 540}]},
  {"name": "Floor", "components": [
    {"type": "BoxCollider2D", "size": [1920, 300], "offset": [960, 150]},
    {"type": "NavMeshSurface", "polygons": [[[0, 20], [1920, 20], [1920, 120], [0, 120]]]}]},
  {"name": "Walker", "position": [1200, 50], "components": [
    {"type": "SpriteRenderer", "sprite": "stand.svg"},
    {"type": "NavMeshAgent", "speed": 600, "acceleration": 3000},
    {"type": "PlayerMovementController"},
    {"type": "WalkCycle", "steps": ["a.svg", "b.svg", "c.svg", "d.svg"], "stride": 50}]},
  {"name": "Dummy", "position": [100, 500], "components": [
    {"type": "SpriteRenderer", "sprite": "stand.svg"},
    {"type": "Dummy_Char_Controller"},
    {"type": "WalkCycle", "steps": ["a.svg", "b.svg", "c.svg", "d.svg"], "stride": 50}]},
  {"name": "Runner", "components": [{"type": "dialogue_manager"}]}
]})";

// Replaces the base SetUp without calling it, so only the dressed scene is loaded. The pictures
// are written to the content folder first, because the scene names them.
class Dressed : public Walking {
protected:
    void SetUp() override {
        for (const char* name : {"stand.svg", "a.svg", "b.svg", "c.svg", "d.svg"})
            folder_.write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
        engine_.setScene(engine::SceneLoader::fromText("scenes/D.json", kDressedScene, "D", 0, engine_));
        engine_.frame(kFrame);
    }
    engine::SpriteRenderer& sprite(const char* name) { return *object(name).getComponent<engine::SpriteRenderer>(); }
    std::string picture(const char* name) { return sprite(name).sprite->name(); }
    // The pictures shown frame by frame, each change once, until the walker stops.
    std::vector<std::string> walkUntilStill() {
        std::vector<std::string> shown;
        // At least two frames run even if the agent has no path yet; 600 frames, ten seconds, is
        // the upper limit.
        for (int i = 0; i < 600 && (i < 2 || agent().hasPath()); ++i) {
            engine_.frame(kFrame);
            if (shown.empty() || shown.back() != picture("Walker")) shown.push_back(picture("Walker"));
        }
        // One frame more after the path ends lets the walk cycle see a frame without movement and
        // go back to the standing picture. It is not added to the list.
        engine_.frame(kFrame);
        return shown;
    }
};

TEST_F(Dressed, TheWalkerFacesTheWaySheWalksAndStepsThroughHerCycle) {
    EXPECT_EQ(picture("Walker"), "stand.svg");
    EXPECT_FALSE(sprite("Walker").flipX);

    click({400, 1000}); // 800 units to her left: four whole cycles
    const auto shown = walkUntilStill();
    // From x 1200 to 400 at 50 units a picture is 16 steps, so nine changes is a loose lower
    // bound. It must be an ASSERT: the next check reads the first five entries, which would run
    // past the end of a shorter list.
    ASSERT_GE(shown.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"a.svg", "b.svg", "c.svg", "d.svg", "a.svg"}));
    EXPECT_TRUE(sprite("Walker").flipX);
    EXPECT_EQ(picture("Walker"), "stand.svg") << "she stands on arriving, still facing left";
    EXPECT_TRUE(sprite("Walker").flipX);

    click({1000, 1000});
    engine_.frame(kFrame);
    engine_.frame(kFrame);
    EXPECT_FALSE(sprite("Walker").flipX);
    EXPECT_NE(picture("Walker"), "stand.svg");
    // Paused, nothing moves: she stands until time runs again, and then walks on.
    engine_.clock().setTimeScale(0);
    engine_.frame(kFrame);
    EXPECT_EQ(picture("Walker"), "stand.svg");
    engine_.clock().setTimeScale(1);
    engine_.frame(kFrame);
    EXPECT_NE(picture("Walker"), "stand.svg");
}

TEST_F(Dressed, TheKeyboardMoverLooksTheSameAndStandsWhileAStoryPlays) {
    engine_.input().setAxis("Horizontal", -1);
    // Twenty frames are a third of a second, and 255 / 3 = 85; 85 / 50 is 1.7, so one full stride
    // is done and the second is under way.
    for (int i = 0; i < 20; ++i) engine_.frame(kFrame); // 85 units: the second picture
    EXPECT_TRUE(sprite("Dummy").flipX);
    EXPECT_EQ(picture("Dummy"), "b.svg");
    runner().dialogueIsPlaying = true;
    engine_.frame(kFrame);
    EXPECT_EQ(picture("Dummy"), "stand.svg");
    // Standing changes only the picture: the mover keeps facing the way it last went, although the
    // axis is still held.
    EXPECT_TRUE(sprite("Dummy").flipX);
}

} // namespace
