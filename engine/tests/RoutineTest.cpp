/*
 * Starts routines on two components and checks when their waits end, on real or game time, and
 * what stops them early. Frames are stepped by hand at a fixed length, and a routine records its
 * progress in its component's `steps`, which the tests compare. The time scale changes how fast
 * game time runs and leaves real time alone. Later tests ask for the next wake time and jump the
 * clocks to it instead of running every frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/core/Log.h"

using namespace engine;
using enginetest::Waiter;

namespace {

constexpr double kFrame = 1.0 / 60;

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        auto scene = std::make_unique<Scene>("Routines", 0, engine);
        // These pointers stay good when the scene is handed over below, because moving the
        // unique_ptr does not move the Scene itself.
        waiter = &scene->addObject("Waiter").addComponent<Waiter>();
        other = &scene->addObject("Other").addComponent<Waiter>();
        engine.setScene(std::move(scene));
    }
    void runFor(double seconds) {
        // The small margin keeps rounding from adding a frame: if 60 added steps come to a hair
        // under 1, runFor(1) still stops at 60.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }

    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    Waiter* waiter = nullptr;
    Waiter* other = nullptr;
};

TEST_F(Routines, WithTimeScaleZeroRealWaitsEndAndGameWaitsDoNot) {
    engine.clock().setTimeScale(0);
    waiter->startRoutine(waiter->waitReal(1));
    waiter->startRoutine(waiter->waitGame(1));
    runFor(0.9);
    EXPECT_TRUE(waiter->steps.empty());
    runFor(0.2);
    EXPECT_EQ(waiter->steps, std::vector<std::string>{"real"});
    EXPECT_EQ(engine.clock().gameTime(), 0);
    engine.clock().setTimeScale(1);
    // Game time has stood at 0 until now, so the game wait still needs its full second; 63 frames
    // give it 1.05.
    runFor(1.05);
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, GameTimeRunsAtTheTimeScale) {
    engine.clock().setTimeScale(0.5);
    waiter->startRoutine(waiter->waitGame(1));
    // At half speed one game second takes two real ones: 1.9 real seconds make 0.95 and the wait
    // holds, 2.1 make 1.05 and it has ended.
    runFor(1.9);
    EXPECT_TRUE(waiter->steps.empty());
    runFor(0.2);
    EXPECT_EQ(waiter->steps, std::vector<std::string>{"game"});
    EXPECT_NEAR(engine.clock().realTime(), 2.1, 1e-6);
    EXPECT_NEAR(engine.clock().gameTime(), 1.05, 1e-6);
}

// A NaN scale would make every game-time deadline unreachable; it stops game time instead, and
// an infinite one runs it at the fastest allowed.
TEST_F(Routines, ATimeScaleThatIsNotANumberStopsGameTime) {
    // A negative scale is kept as 0 too, so game time cannot run backwards, while an ordinary
    // value such as 3 is kept as given.
    const std::pair<double, double> cases[] = {
        {std::nan(""), 0}, {-2, 0}, {INFINITY, Clock::kMaxTimeScale}, {3, 3}};
    for (auto [asked, kept] : cases) {
        engine.clock().setTimeScale(asked);
        EXPECT_EQ(engine.clock().timeScale(), kept) << asked;
    }
}

TEST_F(Routines, ARoutineRunsAtOnceToItsFirstWaitThenOncePerFrame) {
    waiter->startRoutine(waiter->everyFrame());
    EXPECT_EQ(waiter->steps.size(), 1u);
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(waiter->steps.size(), 3u);
}

TEST_F(Routines, StopAllStopsOnlyThatComponentsRoutines) {
    waiter->startRoutine(waiter->waitReal(0.5));
    waiter->startRoutine(waiter->everyFrame());
    other->startRoutine(other->waitReal(0.5));
    waiter->stopAllRoutines();
    runFor(1);
    // The one "frame" was written while the routine was being started, before the stop.
    EXPECT_EQ(waiter->steps, std::vector<std::string>{"frame"});
    EXPECT_EQ(other->steps, std::vector<std::string>{"real"});
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(Routines, HidingTheObjectStopsItsRoutinesForGood) {
    waiter->startRoutine(waiter->waitReal(0.5));
    waiter->object().setShown(false);
    // Shown again before any frame runs, so the routine must be stopped by the hiding itself and
    // not by a later check that finds the object hidden.
    waiter->object().setShown(true);
    runFor(1);
    EXPECT_TRUE(waiter->steps.empty());
}

TEST_F(Routines, ARoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
    waiter->startRoutine(waiter->endOfFrameThenHide());
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(waiter->steps, std::vector<std::string>{"end of frame"});
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(Routines, AHiddenComponentCannotStartARoutine) {
    LogCapture log(engine.log());
    waiter->object().setShown(false);
    // Starting normally runs a routine to its first wait at once; here not even that part may run,
    // so `steps` stays empty.
    waiter->startRoutine(waiter->everyFrame());
    EXPECT_TRUE(waiter->steps.empty());
    EXPECT_TRUE(log.contains("Cannot start a routine on Waiter: the object is hidden"));
}

TEST_F(Routines, UnloadingTheSceneStopsEveryRoutine) {
    waiter->startRoutine(waiter->everyFrame());
    other->startRoutine(other->waitGame(1));
    engine.setScene(std::make_unique<Scene>("Empty", 1, engine));
    EXPECT_EQ(engine.routines().count(), 0);
}

} // namespace

namespace {

// A wait of exactly N frames' worth of time ends on the Nth frame, however the frame steps
// happen to round, so fixed-step runs (scenarios, --frames) never lose a frame per wait.
TEST_F(Routines, WaitsOfWholeFramesEndOnTheirFrameDespiteRounding) {
    for (double seconds : {0.1, 0.2, 1.0, 5.0}) {
        for (int skew = 0; skew < 7; ++skew) engine.frame(kFrame); // start from varied clock sums
        waiter->steps.clear();
        waiter->startRoutine(waiter->waitGame(seconds));
        // Adding 0.5 rounds to the nearest frame; plain truncation would turn a product just under
        // 6 into 5. For 0.1 seconds that is 6 frames: after 5 the wait must still hold, and the
        // 6th must end it.
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames - 1; ++i) engine.frame(kFrame);
        EXPECT_TRUE(waiter->steps.empty()) << seconds;
        engine.frame(kFrame);
        EXPECT_EQ(waiter->steps, std::vector<std::string>{"game"}) << seconds;
    }
}

} // namespace

namespace {

// A simulated player skips the waits: it asks when the next routine wakes and moves the clocks
// there instead of running the frames in between.
TEST_F(Routines, NextWakeTimeIsTheFirstDeadlineOnTheRealClock) {
    EXPECT_FALSE(engine.routines().nextWakeTime());
    engine.frame(kFrame);
    const double now = engine.clock().realTime();
    struct Case {
        double scale;
        double expected; // seconds from now
    };
    // A game second takes 1 / scale real seconds: 1, 2 and 0.25 for scales 1, 0.5 and 4, each
    // before the real wait of 5. At scale 0 the game wait never ends, so the real one comes first.
    // No frame runs in the loop, so `now` holds for each case.
    for (const Case& c : {Case{1, 1}, Case{0.5, 2}, Case{0, 5}, Case{4, 0.25}}) {
        waiter->stopAllRoutines();
        engine.clock().setTimeScale(c.scale);
        waiter->startRoutine(waiter->waitReal(5));
        waiter->startRoutine(waiter->waitGame(1));
        auto wake = engine.routines().nextWakeTime();
        ASSERT_TRUE(wake) << c.scale;
        EXPECT_NEAR(*wake - now, c.expected, 1e-9) << c.scale;
    }
    waiter->startRoutine(waiter->everyFrame());
    // A routine that waits only for the next frame is due already, so it comes before both timed
    // waits.
    EXPECT_EQ(engine.routines().nextWakeTime(), now);
}

TEST_F(Routines, AGameWaitUnderTimeScaleZeroNeverWakes) {
    engine.clock().setTimeScale(0);
    waiter->startRoutine(waiter->waitGame(0.2));
    // The result is empty, not a huge or infinite time, so a caller must test it before jumping.
    EXPECT_FALSE(engine.routines().nextWakeTime());
}

TEST_F(Routines, JumpingToAWakeTimeLetsTheNextFrameResumeThatRoutineOnly) {
    for (int skew = 0; skew < 11; ++skew) engine.frame(kFrame); // an uneven clock sum
    engine.clock().setTimeScale(0.5);
    waiter->startRoutine(waiter->waitReal(5));
    other->startRoutine(other->waitReal(5.5));
    const double gameBefore = engine.clock().gameTime();
    const auto framesBefore = engine.clock().frame();
    const double wake = *engine.routines().nextWakeTime();
    // Stops one frame short of the deadline, so that the next ordinary frame lands on it and
    // resumes the routine. The jump itself resumes nothing and does not count as a frame.
    engine.clock().jumpTo(wake - kFrame);
    EXPECT_EQ(engine.clock().frame(), framesBefore);
    // Game time moves with the jump at the current scale: (5 - 1 / 60) * 0.5 is about 2.49
    // seconds.
    EXPECT_NEAR(engine.clock().gameTime() - gameBefore, (5 - kFrame) * 0.5, 1e-9);
    EXPECT_TRUE(waiter->steps.empty());
    engine.frame(kFrame);
    EXPECT_EQ(waiter->steps, std::vector<std::string>{"real"});
    EXPECT_TRUE(other->steps.empty());
    // The clock now stands 5 seconds after the start and the other wait lasts 5.5, which leaves
    // 0.5.
    EXPECT_NEAR(*engine.routines().nextWakeTime() - engine.clock().realTime(), 0.5, 1e-9);
}

TEST_F(Routines, AJumpBackwardsChangesNothing) {
    engine.frame(kFrame);
    const double real = engine.clock().realTime(), game = engine.clock().gameTime();
    engine.clock().jumpTo(real - 1);
    // A jump to the present moment is the border case, and it too must leave both clocks exactly
    // as they were.
    engine.clock().jumpTo(real);
    EXPECT_EQ(engine.clock().realTime(), real);
    EXPECT_EQ(engine.clock().gameTime(), game);
}

} // namespace
