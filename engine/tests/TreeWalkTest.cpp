/*
 * Loads a small object tree from JSON and records the names that walkBelow passes to its callback.
 * The callback's return value steers the walk: go on, leave out an object's children, or end. Each
 * case is checked against one string of names, so order and omissions are tested together.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TreeWalk.h"

using namespace engine;

namespace {

class TreeWalk : public ::testing::Test {
protected:
    // Must stay declared before engine, whose initialiser calls folder.path().
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    Scene& load(const char* text) {
        engine.setScene(SceneLoader::fromText("walk.json", text, "Walk", 0, engine));
        return *engine.activeScene();
    }
};

TEST_F(TreeWalk, VisitsInHierarchyOrderAndHonoursSkipAndStop) {
    Scene& scene = load(R"({"objects": [
      {"name": "A", "children": [{"name": "A1", "children": [{"name": "A1x"}]}, {"name": "A2"}]},
      {"name": "B", "children": [{"name": "B1"}]},
      {"name": "C"}
    ]})");
    struct Case {
        const char* skipChildrenOf;
        const char* stopAt;
        const char* visited;
    };
    const Case cases[] = {
        {"", "", "A A1 A1x A2 B B1 C"},
        {"A1", "", "A A1 A2 B B1 C"},
        {"A", "", "A B B1 C"},
        {"", "A2", "A A1 A1x A2"},
        {"B", "C", "A A1 A1x A2 B C"},
    };
    for (const Case& c : cases) {
        std::string visited;
        walkBelow(scene.root(), [&](SceneObject& o) {
            visited += (visited.empty() ? "" : " ") + o.name();
            // The name is already appended, so the stopping object is listed too: skip B, stop C
            // gives "A A1 A1x A2 B C".
            if (o.name() == c.stopAt) return Walk::Stop;
            return o.name() == c.skipChildrenOf ? Walk::SkipChildren : Walk::Continue;
        });
        EXPECT_EQ(visited, c.visited) << "skip " << c.skipChildrenOf << ", stop " << c.stopAt;
    }
}

} // namespace
