/*
 * Checks which camera a scene treats as main and how a camera converts between canvas points and
 * world points. The fixture loads a scene with a hidden marked camera, a plain one and a marked
 * one on a rig, and the tests hide objects in turn or convert points both ways. The expected
 * numbers assume a canvas of 1920 by 1080.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// The marked camera sits on a rig, so its world position is the sum of both.
const char* kScene = R"({"objects": [
  {"name": "Off", "shown": false, "components": [{"type": "Camera", "mainCamera": true}]},
  {"name": "Plain", "position": [50, 50], "components": [{"type": "Camera"}]},
  {"name": "Rig", "position": [1, 0], "children": [
    {"name": "Marked", "position": [1, 3], "components": [{"type": "Camera", "orthographicSize": 5, "mainCamera": true}]}]}
]})";

class Cameras : public ::testing::Test {
protected:
    void SetUp() override { engine.setScene(SceneLoader::fromText("scenes/C.json", kScene, "C", 0, engine)); }
    Scene& scene() { return *engine.activeScene(); }
    Camera* on(const char* path) { return scene().findIncludingHidden(path)->getComponent<Camera>(); }

    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

TEST_F(Cameras, TheMainCameraIsTheVisibleMarkedOneElseTheFirstVisible) {
    EXPECT_EQ(Camera::main(scene()), on("Rig/Marked"));
    // Hiding the rig hides the marked camera beneath it. "Off" is marked as well but hidden, so
    // the choice falls to the unmarked "Plain".
    scene().findIncludingHidden("Rig")->setShown(false);
    EXPECT_EQ(Camera::main(scene()), on("Plain"));
    scene().findIncludingHidden("Plain")->setShown(false);
    EXPECT_EQ(Camera::main(scene()), nullptr);
}

TEST_F(Cameras, ScreenPointsWithYDownMapToWorldPointsWithYUpAndBack) {
    const Camera& camera = *on("Rig/Marked");
    const double perPoint = 10.0 / 1080; // twice the orthographic size over the canvas height
    // The screen centre maps to the camera's world position, (1, 0) + (1, 3) = (2, 3). The last
    // point lies 108 to the right of centre, and 108 * 10 / 1080 = 1, hence x = 3.
    const std::vector<std::pair<Vec2, Vec2>> cases = {
        {{960, 540}, {2, 3}},
        {{0, 0}, {2 - 960 * perPoint, 8}},
        {{1920, 1080}, {2 + 960 * perPoint, -2}},
        {{960, 0}, {2, 8}},
        {{1068, 540}, {3, 3}},
    };
    for (auto [screen, world] : cases) {
        const Vec2 found = camera.screenToWorldPoint(screen);
        EXPECT_NEAR(found.x, world.x, 1e-9) << screen.x << "," << screen.y;
        EXPECT_NEAR(found.y, world.y, 1e-9) << screen.x << "," << screen.y;
        const Vec2 back = camera.worldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-9);
        EXPECT_NEAR(back.y, screen.y, 1e-9);
    }
    EXPECT_NEAR(camera.viewSize().x, 1920 * perPoint, 1e-9);
    EXPECT_NEAR(camera.viewSize().y, 10, 1e-9);
}

} // namespace
