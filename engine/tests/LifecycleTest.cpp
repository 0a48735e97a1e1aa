/*
 * Loads a small scene of Recorder components and compares the steps they write to a shared journal
 * with the exact order expected for loading, frames, hiding, showing and unloading. The tests
 * change the scene or run a frame, then take the journal, which also empties it. A last test
 * checks which types report an update step of their own.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using enginetest::journal;

namespace {

// A (shown, with child C) and B (hidden), each with a Recorder.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
   "children": [{"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]},
  {"name": "B", "shown": false, "components": [{"type": "Recorder", "label": "b"}]}
]})";

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is not part of the fixture, so what an earlier test left in it must go
        // before this load writes its own steps.
        journal().clear();
        engine.setScene(SceneLoader::fromText("test.json", kScene, "Test", 0, engine));
    }
    // Leaves the journal empty, so a result holds just the steps since the previous call. Calling
    // it without using the result throws those steps away.
    std::vector<std::string> take() { return std::exchange(journal(), {}); }
    // The path must name an object of the scene, as the result is dereferenced unchecked. Looking
    // among hidden objects too is what lets the tests reach B.
    SceneObject& object(const char* path) { return *engine.activeScene()->findIncludingHidden(path); }

    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

using Steps = std::vector<std::string>;

TEST_F(Lifecycle, LoadCreatesAndEnablesOnlyVisibleObjects) {
    EXPECT_EQ(take(), (Steps{"a:awake", "a:enable", "c:awake", "c:enable"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    take();
    engine.frame(1.0 / 60);
    EXPECT_EQ(take(), (Steps{"a:start", "c:start", "a:update", "c:update"}));
    engine.frame(1.0 / 60);
    EXPECT_EQ(take(), (Steps{"a:update", "c:update"}));
}

TEST_F(Lifecycle, ShowingLaterCreatesThenStartsOnTheNextFrame) {
    engine.frame(1.0 / 60);
    take();
    object("B").setShown(true);
    EXPECT_EQ(take(), (Steps{"b:awake", "b:enable"}));
    engine.frame(1.0 / 60);
    // B's start comes ahead of the updates of A and C, although B's own update runs last.
    EXPECT_EQ(take(), (Steps{"b:start", "a:update", "c:update", "b:update"}));
}

TEST_F(Lifecycle, HidingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    engine.frame(1.0 / 60);
    take();
    object("A").setShown(false);
    EXPECT_EQ(take(), (Steps{"a:disable", "c:disable"}));
    engine.frame(1.0 / 60);
    EXPECT_EQ(take(), Steps{});
    object("A").setShown(true);
    // Showing again only enables: awake is not repeated for objects that were created before.
    EXPECT_EQ(take(), (Steps{"a:enable", "c:enable"}));
}

TEST_F(Lifecycle, ShowingAChildOfAHiddenParentRunsNothing) {
    take();
    object("A").setShown(false);
    object("C").setShown(false);
    take();
    object("C").setShown(true);
    EXPECT_EQ(take(), Steps{});
    EXPECT_FALSE(object("C").visible());
}

TEST_F(Lifecycle, AChildHiddenOnItsOwnStaysOutWhileItsParentIsHiddenAndShownAgain) {
    object("C").setShown(false);
    // Nothing was taken after the load, so its four steps stand before C's disable.
    EXPECT_EQ(take(), (Steps{"a:awake", "a:enable", "c:awake", "c:enable", "c:disable"}));
    object("A").setShown(false);
    EXPECT_EQ(take(), (Steps{"a:disable"}));
    object("A").setShown(true);
    EXPECT_EQ(take(), (Steps{"a:enable"}));
    object("C").setShown(true);
    EXPECT_EQ(take(), (Steps{"c:enable"}));
}

TEST_F(Lifecycle, UnloadDisablesThenDestroysWhatWasCreated) {
    take();
    engine.activeScene()->unload();
    // Both disables come before the first destroy. B was never shown, hence never created, and
    // leaves no step here.
    EXPECT_EQ(take(), (Steps{"a:disable", "c:disable", "a:destroy", "c:destroy"}));
}

} // namespace

namespace {

// A frame calls the per-frame step only of classes that declare one; a class that declares none
// is told apart by the type of its update, which is then Component's own.
TEST(LifecycleSteps, OnlyClassesWithAStepOfTheirOwnAreCalledEachFrame) {
    EXPECT_TRUE(typeInfoOf<enginetest::Recorder>().hasUpdate);
    EXPECT_FALSE(typeInfoOf<enginetest::Everything>().hasUpdate);
    EXPECT_FALSE(typeInfoOf<enginetest::Waiter>().hasUpdate);
}

} // namespace
