/*
 * Checks the navigation mesh without an engine: polygons go into NavMesh::build, and paths and
 * nearest points are asked of the mesh that comes back. Bad polygons must each be reported by
 * index and reason while the good ones still form a surface. The last part tests the Triangulator
 * directly on integer grid outlines, comparing the number, winding and total area of its
 * triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/Triangulator.h"

using namespace engine;

namespace {

using Polygon = std::vector<Vec2>;

// A U: two arms 0..2 and 4..6 wide rising to y = 6 from a base 0..6 x 0..2. The notch between
// the arms (2 < x < 4, y > 2) is not walkable.
const Polygon kU = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};

// The box 0..6 x 0..6 without the notch, with a slack of 0.001. A point such as (3, 4) is in the
// box but neither in the base nor in an arm, so it fails.
bool insideU(Vec2 p) {
    const double e = 1e-3;
    if (p.x < -e || p.x > 6 + e || p.y < -e || p.y > 6 + e) return false;
    return p.y <= 2 + e || p.x <= 2 + e || p.x >= 4 - e;
}

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// For polygons expected to be good. The message after the check is evaluated only when the check
// fails, so front() is not called on an empty list. The mesh may still be null, which is why the
// callers assert it first.
std::unique_ptr<NavMesh> meshOf(const std::vector<Polygon>& polygons) {
    std::vector<std::string> problems;
    auto mesh = NavMesh::build(polygons, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return mesh;
}

TEST(NavMesh, APathGoesAroundTheNotchAndStaysOnTheSurface) {
    auto mesh = meshOf({kU});
    ASSERT_TRUE(mesh);
    const NavPath path = mesh->findPath({1, 5}, {5, 5});
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    // Start, the two bottom corners of the notch and the end make four.
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_NEAR(distance(path.corners.front(), {1, 5}), 0, 1e-3);
    EXPECT_NEAR(distance(path.corners.back(), {5, 5}), 0, 1e-3);
    // Along every leg, a few points in between lie on the U.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (double t : {0.25, 0.5, 0.75}) {
            const Vec2 a = path.corners[i - 1], b = path.corners[i];
            const Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            EXPECT_TRUE(insideU(p)) << "leg " << i << " leaves the floor at " << p.x << "," << p.y;
        }
    // The shortest way turns at the notch's two bottom corners.
    const double shortest = distance({1, 5}, {2, 2}) + 2 + distance({4, 2}, {5, 5});
    // Each slanted leg is sqrt(1 + 9), about 3.162, and the base between the corners is 2, so the
    // length is about 8.325. A detour that stays on the floor would pass the checks above but not
    // this one.
    EXPECT_NEAR(path.length(), shortest, 1e-2);
}

TEST(NavMesh, PiecesThatShareOnlyPartOfAnEdgeAreJoined) {
    // A tall room and a low corridor whose edge covers only the bottom of the room's right wall.
    auto mesh = meshOf({{{0, 0}, {4, 0}, {4, 10}, {0, 10}}, {{4, 0}, {12, 0}, {12, 2}, {4, 2}}});
    ASSERT_TRUE(mesh);
    // The two pieces touch only along x = 4 from y 0 to 2, so from y 8 the path has to come down
    // to that opening.
    const NavPath path = mesh->findPath({2, 8}, {11, 1});
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_NEAR(distance(path.corners.back(), {11, 1}), 0, 1e-3);
}

TEST(NavMesh, APointOffTheSurfaceGivesAPathToTheNearestEdge) {
    auto mesh = meshOf({kU});
    ASSERT_TRUE(mesh);
    const NavPath below = mesh->findPath({1, 1}, {3, -5});
    EXPECT_EQ(below.status, NavPath::Status::Partial);
    EXPECT_NEAR(distance(below.corners.back(), {3, 0}), 0, 1e-3);
    // Inside the notch the nearest walkable point is on the notch's floor.
    const NavPath notch = mesh->findPath({1, 1}, {3, 2.5});
    EXPECT_EQ(notch.status, NavPath::Status::Partial);
    EXPECT_NEAR(distance(notch.corners.back(), {3, 2}), 0, 1e-3);
    EXPECT_NEAR(distance(mesh->nearestPoint({9, 3}), {6, 3}), 0, 1e-3);
}

TEST(NavMesh, AnIslandThatCannotBeReachedEndsThePathAtTheNearestReachablePoint) {
    auto mesh = meshOf({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{10, 0}, {12, 0}, {12, 2}, {10, 2}}});
    ASSERT_TRUE(mesh);
    // The target lies on walkable floor, yet across a gap of 8 units. The path therefore ends at
    // the first square's right edge, level with the target.
    const NavPath path = mesh->findPath({1, 1}, {11, 1});
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    EXPECT_NEAR(distance(path.corners.back(), {2, 1}), 0, 1e-3);
}

// A faulty polygon and the exact text expected for it, index included.
struct BadPolygonCase {
    const char* what;
    Polygon polygon;
    const char* problem;
};

TEST(NavMesh, PolygonsThatCannotBeWalkedAreNamedAndLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Polygon many;
    // The corners run along a unit circle for 300 * 0.02 = 6 radians, short of a full turn at
    // about 6.283. The outline does not cross itself, so the number of corners is all that is
    // wrong.
    for (int i = 0; i < 300; ++i) many.push_back({std::cos(i * 0.02), std::sin(i * 0.02)});
    const std::vector<BadPolygonCase> cases = {
        {"two corners", {{0, 0}, {1, 0}}, "polygon 1: fewer than three corners"},
        {"a line", {{0, 0}, {1, 0}, {2, 0}}, "polygon 1: it covers no area"},
        {"a bow tie", {{0, 0}, {4, 4}, {4, 0}, {0, 2}}, "polygon 1: its edges cross"},
        {"not a number", {{0, 0}, {nan, 0}, {1, 1}}, "polygon 1: a corner lies further than 1000000 units out"},
        {"far away", {{0, 0}, {1e9, 0}, {1, 1}}, "polygon 1: a corner lies further than 1000000 units out"},
        {"too many corners", many, "polygon 1: more than 256 corners"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        // A good triangle goes first, so the faulty polygon has index 1, counted from zero. The
        // one triangle found below is the good one.
        auto mesh = NavMesh::build({{{20, 20}, {21, 20}, {21, 21}}, c.polygon}, problems);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0], c.problem) << c.what;
        ASSERT_TRUE(mesh) << c.what << ": the good polygon still makes a surface";
        EXPECT_EQ(mesh->triangleCount(), 1) << c.what;
    }
    std::vector<std::string> problems;
    EXPECT_FALSE(NavMesh::build({}, problems)) << "nothing to walk on";
    // One polygon over the limit, the last having index 64. These polygons have two corners and
    // are faulty themselves, so only the last message is compared.
    EXPECT_FALSE(NavMesh::build(std::vector<Polygon>(NavMeshBuilder::kMaxPolygons + 1, {{0, 0}, {1, 0}}), problems));
    EXPECT_EQ(problems.back(), "polygon 64: a surface holds at most 64 polygons");
}

// Each cross product is twice the signed area of its triangle, so the sum is halved at the end. A
// clockwise triangle would count as negative and make the total fall short.
double areaOf(const std::vector<GridPoint>& outline, const std::vector<Triangulator::Triangle>& triangles) {
    double twice = 0;
    for (const auto& t : triangles) twice += double(cross(outline[size_t(t[0])], outline[size_t(t[1])], outline[size_t(t[2])]));
    return twice / 2;
}

TEST(Triangulator, ConcaveOutlinesAreCoveredExactlyAndCornersOnEdgesStay) {
    // The U on the grid, and a square with a corner in the middle of its bottom edge.
    const std::vector<GridPoint> u = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    auto cut = Triangulator::triangulate(u);
    ASSERT_TRUE(cut);
    // An outline of 8 corners splits into 8 - 2 = 6 triangles. Their area is the 6 x 6 square less
    // the 2 x 4 notch: 36 - 8 = 28.
    EXPECT_EQ(cut->size(), 6u);
    EXPECT_DOUBLE_EQ(areaOf(u, *cut), 28);
    // The total alone could hide a flat triangle, so each one must be counterclockwise with an
    // area above zero.
    for (const auto& t : *cut) EXPECT_GT(cross(u[size_t(t[0])], u[size_t(t[1])], u[size_t(t[2])]), 0);

    const std::vector<GridPoint> square = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    cut = Triangulator::triangulate(square);
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(areaOf(square, *cut), 4);
    bool middleUsed = false;
    // Corner 1 is (1, 0), halfway along the bottom edge. Leaving it out would still give an area
    // of 4, so its use is checked separately.
    for (const auto& t : *cut) middleUsed = middleUsed || t[0] == 1 || t[1] == 1 || t[2] == 1;
    EXPECT_TRUE(middleUsed) << "the corner on the edge is where a neighbour joins";

    EXPECT_FALSE(Triangulator::triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
}

} // namespace
