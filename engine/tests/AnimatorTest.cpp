/*
 * Checks what playing an animator state does to a loaded scene: the picture, tint and position of
 * its own object, and which other objects are shown or moved. The fixture loads one small scene
 * into a real engine before each test, and the tests then call play directly, show a hidden
 * object, or go through the type registry as a scenario does. A last test, without the fixture,
 * checks that a bad state is refused while loading.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A portrait whose states swap its picture and tint, nudge it, and rearrange the panel around it;
// a caption whose only state tints the label; a stamp that shows hidden and plays its default then.
const char* kScene = R"({"objects": [
  {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [
    {"name": "Portrait", "rect": {"position": [100, 50], "size": [200, 200]},
     "components": [{"type": "Image", "sprite": "art/neutral.svg"}, {"type": "Animator", "states": [
       {"name": "happy", "sprite": "art/happy.svg", "color": "#ffee00", "show": ["Panel/Smile"], "hide": ["Panel/Tear"]},
       {"name": "sad", "offset": [10, -5], "show": ["Panel/Tear"], "hide": ["Panel/Smile"],
        "moves": [{"target": "Panel/Name", "position": [0, 300]}]},
       {"name": "plain"}]}]},
    {"name": "Smile", "shown": false},
    {"name": "Tear", "shown": false},
    {"name": "Name", "rect": {"position": [0, 200]}},
    {"name": "Caption", "components": [{"type": "Text", "text": "¡Hola!"}, {"type": "Animator", "states": [
       {"name": "alert", "color": [1, 0, 0, 1]}]}]},
    {"name": "Stamp", "shown": false, "components": [{"type": "Image"}, {"type": "Animator", "defaultState": "faded",
       "states": [{"name": "faded", "color": [1, 1, 1, 0.5]}]}]}
  ]}
]})";

class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures are written before the load, since the scene's sprites name them.
        folder.write("art/neutral.svg", "<svg/>");
        folder.write("art/happy.svg", "<svg/>");
        engine.setScene(SceneLoader::fromText("scenes/A.json", kScene, "A", 0, engine));
    }
    // The result is dereferenced unchecked, so a path must name an object of the scene above. The
    // last name is enough: "Portrait" finds Panel/Portrait.
    SceneObject& object(const char* path) { return *engine.activeScene()->findIncludingHidden(path); }
    Animator& animator(const char* path) { return *object(path).getComponent<Animator>(); }

    // Declared before the engine, which takes its path, so the folder is made first and removed
    // last.
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

TEST_F(Animators, PlayingAStateAppliesWhatTheSceneSaysAndKeepsTheRest) {
    Animator& portrait = animator("Portrait");
    Image& image = *object("Portrait").getComponent<Image>();
    // Portrait is shown from the start but has no default state, so nothing has played yet.
    EXPECT_EQ(portrait.currentState, "");

    portrait.play("happy");
    EXPECT_EQ(portrait.currentState, "happy");
    EXPECT_EQ(image.sprite->name(), "art/happy.svg");
    // From "#ffee00": ff gives 1, ee gives 238/255, 00 gives 0, and the alpha left out counts as
    // 1.
    EXPECT_EQ(image.color, (Color{1, 0xee / 255.0f, 0, 1}));
    EXPECT_TRUE(object("Smile").shownSelf());

    portrait.play("sad");
    portrait.play("sad"); // offsets count from where the scene put it, so playing twice is no further
    // The scene's (100, 50) plus the offset (10, -5) is (110, 45). Had the second play added to
    // the first, this would be (120, 40).
    EXPECT_EQ(object("Portrait").transform().position, (Vec2{110, 45}));
    EXPECT_EQ(image.sprite->name(), "art/happy.svg"); // what the state leaves out stays
    EXPECT_FALSE(object("Smile").shownSelf());
    EXPECT_TRUE(object("Tear").shownSelf());
    // A move's position replaces the old one, (0, 200), where the state's own offset is added.
    EXPECT_EQ(object("Name").transform().position, (Vec2{0, 300}));

    portrait.play("plain");
    // "plain" names no offset, so the portrait stays where "sad" left it and does not go back to
    // (100, 50).
    EXPECT_EQ(object("Portrait").transform().position, (Vec2{110, 45}));
    EXPECT_EQ(portrait.currentState, "plain");

    animator("Caption").play("alert");
    // Caption has a Text and no Image, so this shows the tint reaching a label too.
    EXPECT_EQ(object("Caption").getComponent<Text>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(Animators, AnUnknownStateIsLoggedByNameAndChangesNothing) {
    Animator& portrait = animator("Portrait");
    portrait.play("happy");
    // Capturing starts after "happy" has played, so the log holds only what the unknown state
    // causes.
    LogCapture log(engine.log());
    portrait.play("angry");
    EXPECT_TRUE(log.contains("Animator on Panel/Portrait has no state \"angry\""));
    // The current state must keep its old name as well, or it would disagree with what is on
    // screen.
    EXPECT_EQ(portrait.currentState, "happy");
    EXPECT_EQ(object("Portrait").getComponent<Image>()->sprite->name(), "art/happy.svg");
    EXPECT_TRUE(object("Smile").shownSelf());
}

TEST_F(Animators, TheDefaultStatePlaysWhenTheObjectFirstShows) {
    // The default state is named in the scene, but a hidden object does not run its components.
    EXPECT_EQ(animator("Stamp").currentState, "");
    object("Stamp").setShown(true);
    EXPECT_EQ(animator("Stamp").currentState, "faded");
    // The Stamp's color [1, 1, 1, 0.5] sets the alpha. One half is exact in a float, so plain
    // equality will do.
    EXPECT_EQ(object("Stamp").getComponent<Image>()->color.a, 0.5f);
}

TEST_F(Animators, ScenariosReachPlayAndCurrentStateThroughTheRegistry) {
    Animator& portrait = animator("Portrait");
    const TypeInfo& type = portrait.typeInfo();
    SceneContext context(*engine.activeScene());
    // The operation and the field are found by their registered names, so renaming either in the
    // registry breaks this test even if the C++ members stay.
    type.operation("Play")->call(type.self(&portrait), Value("sad"), context);
    EXPECT_EQ(type.field("currentState")->get(type.self(&portrait)), Value("sad"));
    EXPECT_TRUE(object("Tear").shownSelf());
}

TEST(AnimatorFiles, AStateNamingAMissingObjectStopsTheLoad) {
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    // The name is looked up while the scene is built, so the error comes from the load itself and
    // not from a later play.
    EXPECT_THROW(SceneLoader::fromText("scenes/B.json", R"({"objects": [{"name": "O", "components": [
        {"type": "Animator", "states": [{"name": "s", "show": ["Nowhere"]}]}]}]})",
                                       "B", 0, engine),
                 SceneError);
}

} // namespace
