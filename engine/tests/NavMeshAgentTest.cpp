/*
 * Runs a walker over a U-shaped walkable surface in a real Engine and checks where it stops, how
 * fast it goes and what state it reports. Before each fixture test the scene is loaded and one
 * frame is run. A test then sets a destination, steps frames by hand, mostly through walk(), and
 * reads back position, velocity and path status. The last test has an engine of its own, with a
 * surface whose outline crosses itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/camera/WorldPosition.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// With the walker's acceleration of 40, one such step adds 40 / 60 = 0.667 to its speed, so the
// top speed of 20 takes 30 frames.
constexpr double kFrame = 1.0 / 60;

// The U of the surface tests, ten times larger and moved by its object to x 100: arms 100..120
// and 140..160 up to y 60 over a base 100..160 x 0..20, with a notch between the arms. An
// island floats apart from it at x 300. The walker starts at the top of the left arm.
const char* kScene = R"({"objects": [
  {"name": "Floor", "position": [100, 0], "components": [{"type": "NavMeshSurface", "polygons": [
    [[0, 0], [60, 0], [60, 60], [40, 60], [40, 20], [20, 20], [20, 60], [0, 60]],
    [[200, 0], [220, 0], [220, 20], [200, 20]]]}]},
  {"name": "Walker", "position": [110, 50], "components": [{"type": "NavMeshAgent",
    "speed": 20, "acceleration": 40, "updateRotation": false, "updateUpAxis": false}]}
]})";

// The first test keeps p in the box around the U, which also rules out the island; the second
// leaves out the notch, where y > 20 and 120 < x < 140. So (130, 25) fails and (130, 20) passes.
// The margin e lets a point on an edge pass despite rounding.
bool onTheU(Vec2 p) {
    const double e = 1e-6;
    if (p.x < 100 - e || p.x > 160 + e || p.y < -e || p.y > 60 + e) return false;
    return p.y <= 20 + e || p.x <= 120 + e || p.x >= 140 - e;
}

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Agent : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setScene(SceneLoader::fromText("scenes/N.json", kScene, "N", 0, engine));
        engine.frame(kFrame);
    }
    SceneObject& walker() { return *engine.activeScene()->findIncludingHidden("Walker"); }
    NavMeshAgent& agent() { return *walker().getComponent<NavMeshAgent>(); }
    Vec2 at() { return worldPositionOf(walker()); }

    /// Runs frames until the agent has no way left (at most SECONDS); every position passes CHECK.
    template <class Check> double walk(double seconds, Check check) {
        double t = 0;
        engine.frame(kFrame); // the way is worked out on the first frame
        // t starts at one frame to count the one just run. hasPath() is asked only after that
        // frame, since a new destination has no way before it and the loop would end at once.
        // Running out of time is not reported here, so callers check the final position
        // themselves.
        for (t = kFrame; agent().hasPath() && t < seconds; t += kFrame) {
            engine.frame(kFrame);
            check(at());
        }
        return t;
    }
    double walk(double seconds) {
        return walk(seconds, [](Vec2) {});
    }

    // Must stay above engine, which takes its path while being constructed and is destroyed before
    // it.
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

// The straight line from (110, 50) crosses the notch, so the way has to bend round its corners at
// (120, 20) and (140, 20). That is about 83 units, a little over 4 seconds at top speed, well
// within the 20 allowed.
TEST_F(Agent, WalksAroundTheNotchToAReachablePointAndStopsOnIt) {
    agent().setDestination({150, 50, 0});
    double fastest = 0;
    walk(20, [&](Vec2 p) {
        EXPECT_TRUE(onTheU(p)) << p.x << "," << p.y;
        fastest = std::max(fastest, std::hypot(agent().velocity().x, agent().velocity().y));
    });
    // The arrival is compared exactly, so the agent must land on the point and not just near it.
    // The extra parentheses keep the macro from splitting at the comma in the braces.
    EXPECT_EQ(at(), (Vec2{150, 50}));
    EXPECT_EQ(agent().pathStatus(), NavPath::Status::Complete);
    EXPECT_EQ(agent().remainingDistance(), 0);
    EXPECT_DOUBLE_EQ(fastest, 20) << "the top speed, never more";
    engine.frame(kFrame);
    EXPECT_EQ(agent().velocity(), (Vec3{}));
}

TEST_F(Agent, SpeedsUpByItsAccelerationOnGameTimeOnly) {
    agent().setDestination({150, 50, 0});
    engine.frame(kFrame);
    // The speed is raised first and then used for the whole frame: 40 / 60 = 0.667, times 1 / 60,
    // gives 0.0111 units. Averaging the old and new speed would give half of that.
    EXPECT_NEAR(distance(at(), {110, 50}), 40 * kFrame * kFrame, 1e-9) << "one frame at the speed it reached";
    const Vec2 before = at();
    engine.clock().setTimeScale(0);
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    EXPECT_EQ(at(), before);
    engine.clock().setTimeScale(1);
    engine.frame(kFrame);
    EXPECT_NE(at(), before);
}

TEST_F(Agent, StopsItsStoppingDistanceShortAlongTheWay) {
    agent().stoppingDistance = 5;
    agent().setDestination({110, 10, 0}); // straight down the left arm
    walk(20);
    // The way is 40 long and ends after 35, at (110, 15). The remaining distance stays 5 and is
    // not cleared, although hasPath() is already false.
    EXPECT_NEAR(distance(at(), {110, 10}), 5, 1e-6);
    EXPECT_NEAR(agent().remainingDistance(), 5, 1e-6);
    EXPECT_FALSE(agent().hasPath());
}

struct ShortCase {
    const char* what;
    Vec3 destination;
    Vec2 stop;
};

TEST_F(Agent, ADestinationItCannotReachBringsItToTheNearestPointItCan) {
    // From (130, 25) the notch's bottom is 5 away and its walls 10, so the bottom wins. The island
    // is walkable but not connected, so the nearest reachable point is on the base's right edge.
    const std::vector<ShortCase> cases = {
        {"below the floor", {110, -30, 0}, {110, 0}},
        {"in the notch", {130, 25, 0}, {130, 20}},
        {"on the island", {310, 10, 0}, {160, 10}},
    };
    for (const auto& c : cases) {
        // One walker serves all the cases, so it goes back to the start for each; otherwise a case
        // would begin where the last one stopped.
        setWorldPositionOf(walker(), {110, 50});
        agent().setDestination(c.destination);
        walk(30);
        EXPECT_NEAR(distance(at(), c.stop), 0, 1e-3) << c.what;
        EXPECT_EQ(agent().pathStatus(), NavPath::Status::Partial) << c.what;
        EXPECT_TRUE(onTheU(at())) << c.what;
    }
}

TEST_F(Agent, ANewDestinationOnTheWayTurnsItThere) {
    agent().setDestination({150, 50, 0});
    // Half a second brings the walker to its top speed about 5 units along, so the new
    // destination, behind it, has to turn it at full speed without leaving the floor.
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    agent().setDestination({105, 55, 0});
    walk(20, [&](Vec2 p) { EXPECT_TRUE(onTheU(p)); });
    EXPECT_EQ(at(), (Vec2{105, 55}));
}

TEST_F(Agent, ByDefaultItTurnsAndTipsItsObjectAndWithBothOptionsOffItStaysUpright) {
    agent().setDestination({110, 10, 0});
    walk(20);
    EXPECT_EQ(walker().transform().rotation, (Vec3{})) << "both options off";

    agent().updateRotation = true;
    agent().updateUpAxis = true;
    agent().setDestination({110, 50, 0}); // back up the arm
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_DOUBLE_EQ(walker().transform().rotation.x, 90) << "up axis along the surface's normal: edge-on";
    EXPECT_NEAR(walker().transform().rotation.z, 0, 1e-9) << "facing up the screen";
    agent().setDestination({150, 10, 0});
    engine.frame(kFrame);
    engine.frame(kFrame);
    // Up is 0 and clockwise is negative, so due right would be -90. The walker has climbed
    // slightly above y 10 by now, which makes the way to (150, 10) dip a little and the angle pass
    // -90.
    EXPECT_LT(walker().transform().rotation.z, -90) << "turned clockwise, toward the lower right";
}

TEST_F(Agent, ScenesWriteTheDestinationThroughSetDestinationAndOnlyReadWhatItWorksOut) {
    const TypeInfo& type = agent().typeInfo();
    SceneContext context(*engine.activeScene());
    void* self = type.self(&agent());
    type.field("destination")->set(self, Value::List{150.0, 50.0, 0.0}, context);
    EXPECT_EQ(agent().destination(), (Vec3{150, 50, 0}));
    walk(20);
    EXPECT_EQ(at(), (Vec2{150, 50})) << "a way was worked out, as SetDestination does";
    EXPECT_EQ(type.field("nextPosition")->get(self), (Value(Value::List{150.0, 50.0, 0.0})));
    EXPECT_EQ(type.field("pathStatus")->get(self), Value("PathComplete"));
    for (const char* readOnly : {"velocity", "remainingDistance", "hasPath", "pathStatus", "nextPosition"}) {
        // ADD_FAILURE records the failure and goes on, so one writable field does not keep the
        // remaining names from being tried.
        try {
            type.field(readOnly)->set(self, Value(1), context);
            ADD_FAILURE() << readOnly << " was written";
        } catch (const FieldError& e) {
            EXPECT_STREQ(e.what(), "is read-only") << readOnly;
        }
    }
}

TEST(AgentWithoutSurface, HasNoWayAndStaysPut) {
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    // Starts capturing before the scene loads, so a message logged during loading is counted as
    // well as one from a later frame.
    LogCapture log(engine.log());
    engine.setScene(SceneLoader::fromText("scenes/N.json", R"({"objects": [
      {"name": "Floor", "components": [{"type": "NavMeshSurface", "polygons": [[[0, 0], [5, 5], [5, 0], [0, 3]]]}]},
      {"name": "Walker", "position": [1, 1], "components": [{"type": "NavMeshAgent"}]}]})", "N", 0, engine));
    auto& agent = *engine.activeScene()->findIncludingHidden("Walker")->getComponent<NavMeshAgent>();
    agent.setDestination({4, 1, 0});
    for (int i = 0; i < 10; ++i) engine.frame(kFrame);
    EXPECT_EQ(agent.pathStatus(), NavPath::Status::Invalid);
    EXPECT_EQ(agent.nextPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(log.count("NavMeshSurface on Floor: polygon 0: its edges cross"), 1) << "logged once, not every frame";
}

} // namespace
