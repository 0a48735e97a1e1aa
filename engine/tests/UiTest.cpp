#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/input/InputActionSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShownFigure.h"

using namespace engine;
using enginetest::Everything;

namespace {

// Two buttons side by side under a panel that covers the right one when shown; the left
// button holds a label (which lets the pointer through) and a child picture of its own. The
// right one's caption lies apart from it and hands its presses over.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"type": "Everything"}]},
    {"name": "Left", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [100, 100], "size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
        {"target": "Counter#Everything", "op": "BumpBy", "arg": 10},
        {"target": "Counter#Everything", "op": "Bump"}]}],
     "children": [
       {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Text", "text": "Izquierda"}]},
       {"name": "Icon", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [50, 50]}, "components": [{"type": "Image"}]}
     ]},
    {"name": "Right", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [400, 100], "size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Counter#Everything", "op": "BumpBy", "arg": 1000}]}]},
    {"name": "RightCaption", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [400, 250], "size": [200, 50]},
     "components": [{"type": "Image"}, {"type": "PressRelay", "button": "Right#Button"}]},
    {"name": "Blockade", "shown": false, "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [350, 0], "size": [1000, 1000]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}]}
  ]}
]})";

class Ui : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setScene(SceneLoader::fromText("ui.json", kScene, "Ui", 0, engine));
        counter = engine.activeScene()->findComponent<Everything>();
    }
    SceneObject& object(const char* path) { return *engine.activeScene()->findIncludingHidden(path); }
    Button& button(const char* path) { return *object(path).getComponent<Button>(); }
    void press(Vec2 p) {
        engine.input().queue({InputEvent::Kind::MouseDown, p, ""});
        engine.frame(1.0 / 60);
    }
    void release(Vec2 p) {
        engine.input().queue({InputEvent::Kind::MouseUp, p, ""});
        engine.frame(1.0 / 60);
    }
    void click(Vec2 p) {
        press(p);
        release(p);
    }

    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    Everything* counter = nullptr;
};

const Vec2 kLeft{200, 150};
const Vec2 kLeftIcon{110, 110};
const Vec2 kRight{500, 150};
const Vec2 kRightCaption{500, 275};

TEST_F(Ui, HitTestingFindsTheTopmostGraphicThatCatchesThePointer) {
    const Scene& scene = *engine.activeScene();
    EXPECT_EQ(engine.ui().graphicAt(scene, kLeft), object("Left").getComponent<Graphic>()); // the label lets it through
    EXPECT_EQ(engine.ui().graphicAt(scene, kLeftIcon), object("Left/Icon").getComponent<Graphic>());
    EXPECT_EQ(engine.ui().buttonAt(scene, kLeftIcon), &button("Left")); // a child picture reaches its button
    object("Blockade").setShown(true);
    EXPECT_EQ(engine.ui().graphicAt(scene, kRight), object("Blockade").getComponent<Graphic>());
    EXPECT_EQ(engine.ui().buttonAt(scene, kRight), nullptr);
    EXPECT_EQ(engine.ui().buttonAt(scene, kLeft), &button("Left")); // the panel does not reach that far
    EXPECT_EQ(engine.ui().graphicAt(scene, {5, 5}), nullptr);
}

// Hit tests keep what they work out of the layout between changes; every kind of change made
// between two tests, with no frame between them, shows in the second.
TEST_F(Ui, AHitTestSeesEveryChangeMadeSinceTheLast) {
    Scene& scene = *engine.activeScene();
    EXPECT_EQ(engine.ui().buttonAt(scene, kRight), &button("Right"));
    object("Blockade").setShown(true);
    EXPECT_EQ(engine.ui().buttonAt(scene, kRight), nullptr); // shown over it
    object("Blockade").transform().position = {1000, 0};
    EXPECT_EQ(engine.ui().buttonAt(scene, kRight), &button("Right")); // moved off it
    object("Left").getComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(engine.ui().buttonAt(scene, kLeft), nullptr); // lets the pointer through now
    SceneObject& cover = object("Canvas").addChild("Cover");
    cover.transform().isRect = true;
    cover.transform().anchorMin = cover.transform().anchorMax = cover.transform().pivot = {0, 0};
    cover.transform().size = {1920, 1080};
    cover.addComponent<Image>();
    EXPECT_EQ(engine.ui().graphicAt(scene, kRight), cover.getComponent<Graphic>()); // added on top
    object("Canvas").setShown(false);
    EXPECT_EQ(engine.ui().graphicAt(scene, kRight), nullptr); // everything hidden
    // Another scene never answers with this one's objects.
    engine.setScene(SceneLoader::fromText("ui.json", kScene, "Ui", 0, engine));
    EXPECT_EQ(engine.ui().buttonAt(*engine.activeScene(), kRight), &button("Right"));
}

TEST(ShownFigure, KeepsALabelShowingTheFigureThroughChangesAndOverwrites) {
    Text label;
    ShownFigure day("Day: ");
    day.show(&label, 3);
    EXPECT_EQ(label.text, "Day: 3");
    label.text = "written over";
    day.show(&label, 3); // the same figure puts the label right again
    EXPECT_EQ(label.text, "Day: 3");
    day.show(&label, -1);
    EXPECT_EQ(label.text, "Day: -1");
    day.show(nullptr, 4); // a missing label is skipped
}

TEST_F(Ui, AClickRunsTheSceneHandlersThenTheRunTimeOnesInOrder) {
    std::vector<int> seen;
    button("Left").addListener([&] { seen.push_back(counter->count); });
    button("Left").addListener([&] { seen.push_back(-1); });
    click(kLeft);
    EXPECT_EQ(counter->count, 11);
    EXPECT_EQ(seen, (std::vector<int>{11, -1}));
}

TEST_F(Ui, AClickNeedsPressAndReleaseOnTheSameButton) {
    press(kLeft);
    release(kRight);
    press(kRight);
    release(kLeft);
    EXPECT_EQ(counter->count, 0);
    // Press and release within one frame still click.
    engine.input().queue({InputEvent::Kind::TouchDown, kRight, ""});
    engine.input().queue({InputEvent::Kind::TouchUp, kRight, ""});
    engine.frame(1.0 / 60);
    EXPECT_EQ(counter->count, 1000);
}

TEST_F(Ui, ANonInteractableButtonIgnoresClicksAndShowsDisabled) {
    button("Left").interactable = false;
    click(kLeft);
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(engine.ui().stateOf(button("Left")), Button::State::Disabled);
    // Turning it off between press and release cancels the click too.
    button("Left").interactable = true;
    press(kLeft);
    EXPECT_EQ(engine.ui().stateOf(button("Left")), Button::State::Pressed);
    button("Left").interactable = false;
    release(kLeft);
    EXPECT_EQ(counter->count, 0);
}

TEST_F(Ui, ABlockingPanelStopsClicksBelowIt) {
    object("Blockade").setShown(true);
    click(kRight);
    EXPECT_EQ(counter->count, 0);
    object("Blockade").setShown(false);
    click(kRight);
    EXPECT_EQ(counter->count, 1000);
}

TEST_F(Ui, AHiddenButtonIsNotClickable) {
    object("Left").setShown(false);
    click(kLeft);
    EXPECT_EQ(counter->count, 0);
}

TEST_F(Ui, HoverHighlightsOnlyForTheMouse) {
    engine.input().queue({InputEvent::Kind::MouseMove, kLeft, ""});
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.ui().stateOf(button("Left")), Button::State::Highlighted);
    EXPECT_EQ(engine.ui().stateOf(button("Right")), Button::State::Normal);
    engine.input().queue({InputEvent::Kind::TouchDown, kRight, ""});
    engine.input().queue({InputEvent::Kind::TouchUp, kRight, ""});
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.ui().stateOf(button("Right")), Button::State::Normal);
}

// A caption that relays is its button for the pointer: it clicks, highlights and is off with it,
// and a panel over it stops it as it stops the button.
TEST_F(Ui, ARelayingCaptionPressesItsButton) {
    EXPECT_EQ(engine.ui().buttonAt(*engine.activeScene(), kRightCaption), &button("Right"));
    click(kRightCaption);
    EXPECT_EQ(counter->count, 1000);
    engine.input().queue({InputEvent::Kind::MouseMove, kRightCaption, ""});
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.ui().stateOf(button("Right")), Button::State::Highlighted);
    press(kRightCaption);
    release(kRight); // a press on the caption and a release on the button are one click
    EXPECT_EQ(counter->count, 2000);
    button("Right").interactable = false;
    click(kRightCaption);
    button("Right").interactable = true;
    object("Right").setShown(false);
    EXPECT_EQ(engine.ui().buttonAt(*engine.activeScene(), kRightCaption), nullptr);
    click(kRightCaption);
    object("Right").setShown(true);
    object("Blockade").setShown(true);
    click(kRightCaption);
    EXPECT_EQ(counter->count, 2000);
}

TEST_F(Ui, ABindingToAMissingOperationStopsTheLoad) {
    const char* bad = R"({"objects": [{"name": "C", "components": [{"type": "Everything"},
        {"type": "Button", "onClick": [{"target": "C#Everything", "op": "Explode"}]}]}]})";
    try {
        SceneLoader::fromText("bad.json", bad, "Bad", 0, engine);
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_STREQ(e.what(), "bad.json: C: field Button.onClick: Everything has no operation Explode");
    }
}

} // namespace

namespace {

// A press and a release that land in one frame (a quick click on a slow frame) reach the UI and
// the action sets in the order they happened: the press's action runs before the release's click.
TEST_F(Ui, APressActionRunsBeforeTheClickItsReleaseCompletesInTheSameFrame) {
    InputActionSet taps{R"({"maps": [{"name": "M", "actions": [{"name": "Tap", "bindings": ["<Mouse>/leftButton"]}]}]})",
                        "taps.json"};
    taps.enable();
    engine.actions().add(taps);
    int countAtTap = -1;
    taps.findAction("Tap").performed.subscribe([&](const InputActionContext&) { countAtTap = counter->count; });

    engine.input().queue({InputEvent::Kind::MouseDown, kLeft, ""});
    engine.input().queue({InputEvent::Kind::MouseUp, kLeft, ""});
    engine.frame(1.0 / 60);

    EXPECT_EQ(countAtTap, 0);
    EXPECT_EQ(counter->count, 11);
    engine.actions().remove(taps);
}

} // namespace
