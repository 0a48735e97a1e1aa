#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// Along the x axis: a far box around x = 10, first in the file so that the nearest hit and the
// first one differ, and a near box around x = 5 inside a group. Above them a U-shaped floor
// whose notch (1 < x < 2, y > 1 in its own units) is open at the top.
const char* kScene = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Far", "position": [10, 0], "components": [{"type": "BoxCollider2D"}]},
  {"name": "Group", "position": [4, 0], "children": [
    {"name": "Near", "position": [2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 2], "offset": [-1, 0]}]}]},
  {"name": "Floor", "position": [0, 10], "components": [{"type": "PolygonCollider2D",
    "points": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}]}
]})";

class Physics : public ::testing::Test {
protected:
    void SetUp() override { engine.setScene(SceneLoader::fromText("scenes/P.json", kScene, "P", 0, engine)); }
    Scene& scene() { return *engine.activeScene(); }
    SceneObject& object(const char* path) { return *scene().findIncludingHidden(path); }
    Collider2D* collider(const char* path) { return object(path).getComponent<Collider2D>(); }

    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

struct PointCase {
    const char* collider;
    Vec2 point;
    bool inside;
};

TEST_F(Physics, BoxesAndConcavePolygonsHoldTheirInsideAndEdges) {
    const std::vector<PointCase> cases = {
        {"Near", {5, 0}, true},          {"Near", {4.5, 1}, true},   {"Near", {5.5, -1}, true}, // corners count
        {"Near", {5.6, 0}, false},       {"Near", {5, 1.1}, false},  {"Near", {6, 0}, false},   // the offset moved it
        {"Far", {10.4, 0.4}, true},      {"Far", {10.6, 0}, false},
        {"Floor", {0.5, 12}, true},      {"Floor", {2.5, 12}, true}, {"Floor", {1.5, 10.5}, true},
        {"Floor", {1.5, 12}, false},     {"Floor", {1.5, 13.5}, false}, {"Floor", {3.5, 11}, false},
        {"Floor", {2, 12}, true},        {"Floor", {3, 13}, true},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(collider(c.collider)->overlapPoint(c.point), c.inside) << c.collider << " " << c.point.x << "," << c.point.y;
}

TEST_F(Physics, ARayHitsTheNearestColliderWithinItsDistance) {
    auto hit = Physics2D::raycast(scene(), {0, 0}, {2, 0}); // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Near"));
    EXPECT_EQ(hit->point, (Vec2{4.5, 0}));
    EXPECT_EQ(hit->distance, 4.5);

    EXPECT_FALSE(Physics2D::raycast(scene(), {0, 0}, {1, 0}, 4));
    EXPECT_FALSE(Physics2D::raycast(scene(), {0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::raycast(scene(), {0, 1.5}, {1, 0})); // just over the near box's top

    // Into the floor's notch from above: past the open top to its bottom, then into its wall.
    hit = Physics2D::raycast(scene(), {1.5, 20}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Floor"));
    EXPECT_NEAR(hit->point.y, 11, 1e-12);
    hit = Physics2D::raycast(scene(), {1.25, 12}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 2, 1e-12);

    // A ray that starts inside a collider meets it where it starts.
    hit = Physics2D::raycast(scene(), {10.2, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Far"));
    EXPECT_EQ(hit->distance, 0);
}

TEST_F(Physics, AZeroDirectionFindsTheColliderLyingAtTheOrigin) {
    auto hit = Physics2D::raycast(scene(), {0.5, 12}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Floor"));
    EXPECT_EQ(hit->point, (Vec2{0.5, 12}));
    EXPECT_FALSE(Physics2D::raycast(scene(), {1.5, 12}, {0, 0}));
    EXPECT_FALSE(Physics2D::raycast(scene(), {0, 0}, {0, 0}));
}

TEST_F(Physics, HiddenObjectsAreNotHit) {
    object("Group").setShown(false);
    auto hit = Physics2D::raycast(scene(), {0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Far"));
    object("Far").setShown(false);
    EXPECT_FALSE(Physics2D::raycast(scene(), {0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::overlapPoint(scene(), {10, 0}), nullptr);
}

TEST_F(Physics, AClickFindsTheColliderUnderItThroughTheMainCamera) {
    // What a tap-to-walk handler does: the canvas point to the world, then a ray of no direction.
    const Camera& camera = *Camera::main(scene());
    const Vec2 screen{960 + 5.25 * 108, 540 - 0.5 * 108}; // 108 canvas points to a world unit
    auto hit = Physics2D::raycast(scene(), camera.screenToWorldPoint(screen), {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider("Near"));
    EXPECT_NEAR(hit->point.x, 5.25, 1e-9);
    EXPECT_NEAR(hit->point.y, 0.5, 1e-9);
    EXPECT_FALSE(Physics2D::raycast(scene(), camera.screenToWorldPoint({960, 540}), {0, 0}));
}

} // namespace
