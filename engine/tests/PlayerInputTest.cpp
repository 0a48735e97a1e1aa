/*
 * Queues mouse and touch events on an Engine and checks which action phases reach the handlers of
 * a PlayerInput component. The fixture writes the action file, loads a scene with two objects that
 * use it, and subscribes to Tap on Runner. Each phase heard is added to `seen`, which the tests
 * compare after running a frame. The last test loads a bad action file and checks the error text.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

const char* kActions = R"({"maps": [
  {"name": "Dialogue", "actions": [{"name": "Tap", "type": "Button", "bindings": ["<Mouse>/leftButton", "<Touchscreen>/Press"]}]},
  {"name": "Keys", "actions": [{"name": "Skip", "bindings": ["<Keyboard>/space"]}]}
]})";

// Two objects that name the same action file, so each must get its own set from it.
const char* kScene = R"({"objects": [
  {"name": "Runner", "components": [{"type": "PlayerInput", "actions": "input/Test.json"}]},
  {"name": "Other", "components": [{"type": "PlayerInput", "actions": "input/Test.json"}]}
]})";

class PlayerInputs : public ::testing::Test {
protected:
    // The action file has to be written before the scene is loaded, because loading reads it and
    // fails on a bad one.
    void SetUp() override {
        folder.write("input/Test.json", kActions);
        engine.setScene(SceneLoader::fromText("scenes/P.json", kScene, "P", 0, engine));
        runner = engine.activeScene()->find("Runner")->getComponent<PlayerInput>();
        runner->actionSet().findAction("Tap").event(InputActionPhase::Started).subscribe(count("started"));
        runner->actionSet().findAction("Tap").performed.subscribe(count("performed"));
        runner->actionSet().findAction("Tap").canceled.subscribe(count("canceled"));
    }
    ActionEvent::Handler count(std::string what) {
        return [this, what](const InputActionContext&) { seen.push_back(what); };
    }
    // All the events given are queued before the one frame runs, so a press and its release can
    // fall in the same frame.
    void frame(std::vector<InputEvent> events) {
        for (auto& e : events) engine.input().queue(e);
        engine.frame(1.0 / 60);
    }

    // Declared first: unloading the scene at the end cancels a held action, which still writes here.
    std::vector<std::string> seen;
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    PlayerInput* runner = nullptr;
};

TEST_F(PlayerInputs, EachComponentOwnsAnEnabledSetFromTheFile) {
    PlayerInput* other = engine.activeScene()->find("Other")->getComponent<PlayerInput>();
    ASSERT_NE(&other->actionSet(), &runner->actionSet());
    other->disableMap("Dialogue");
    EXPECT_TRUE(runner->actionSet().findAction("Tap").enabled());
    // Runner still hears the touch although Other has switched off the same map, and a press and
    // release within one frame still give all three phases in order.
    frame({{Kind::TouchDown, {5, 5}, ""}, {Kind::TouchUp, {5, 5}, ""}});
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "performed", "canceled"}));
}

TEST_F(PlayerInputs, HidingCancelsAHeldActionAndShowingListensAgain) {
    SceneObject& object = runner->object();
    frame({{Kind::MouseDown, {5, 5}, ""}});
    object.setShown(false);
    // No release was sent, so "canceled" can only come from hiding the object.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "performed", "canceled"}));
    frame({{Kind::MouseUp, {5, 5}, ""}, {Kind::MouseDown, {5, 5}, ""}, {Kind::MouseUp, {5, 5}, ""}});
    EXPECT_EQ(seen.size(), 3u);

    // What was switched off stays off across hiding and showing.
    runner->disableAction("Dialogue/Tap");
    object.setShown(true);
    frame({{Kind::MouseDown, {5, 5}, ""}, {Kind::MouseUp, {5, 5}, ""}});
    EXPECT_EQ(seen.size(), 3u);
    runner->enableMap("Dialogue");
    frame({{Kind::MouseDown, {5, 5}, ""}});
    // The 3 from before plus "started" and "performed". The button is still held here, so the
    // second "canceled" has not come yet.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PlayerInputs, UnknownMapsAndActionsAreLoggedByName) {
    LogCapture log(engine.log());
    runner->enableMap("Gameplay");
    // Unlike a bad file, an unknown name does not throw; the call logs it and returns. The action
    // is named here without its map, while "Dialogue/Tap" above gives both.
    runner->disableAction("Jump");
    EXPECT_TRUE(log.contains("input/Test.json: no action map \"Gameplay\""));
    EXPECT_TRUE(log.contains("input/Test.json: no action \"Jump\""));
}

TEST(PlayerInputFiles, ABadActionFileStopsTheSceneThatNamesIt) {
    enginetest::ContentFolder folder;
    folder.write("input/Bad.json", R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": ["<Pad>/x"]}]}]})");
    Engine engine{folder.path()};
    try {
        SceneLoader::fromText("scenes/B.json",
                              R"({"objects": [{"name": "O", "components": [{"type": "PlayerInput", "actions": "input/Bad.json"}]}]})",
                              "B", 0, engine);
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        // The message leads from the outside in: scene file, object, field, action file, map,
        // action and finally the binding that was refused.
        EXPECT_EQ(std::string(e.what()),
                  "scenes/B.json: O: field PlayerInput.actions: input/Bad.json: map M: action A: unknown control path \"<Pad>/x\"");
    }
}

} // namespace
