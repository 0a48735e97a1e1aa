/*
 * Checks how a scene resolves a name or a slash-separated path, with and without hidden objects.
 * One scene repeats the names Day and ResumeTitle under different parents, and a table runs each
 * pattern through both lookups and compares the full path found.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

const char* kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Panel", "shown": false, "children": [{"name": "ResumeTitle"}, {"name": "Day"}]},
    {"name": "Day", "children": [{"name": "ResumeTitle"}]}
  ]},
  {"name": "Other", "children": [{"name": "Day"}]}
]})";

struct FindCase {
    const char* pattern;
    const char* visibleOnly;    // the path find() gives, or "" for none
    const char* hiddenIncluded; // the path findIncludingHidden() gives
};

TEST(Find, NamesAndParentNamesWithVisibility) {
    enginetest::ContentFolder folder;
    Engine engine(folder.path());
    engine.setScene(SceneLoader::fromText("find.json", kScene, "Find", 0, engine));
    const Scene& scene = *engine.activeScene();
    // The search goes depth first in scene order: with hidden objects included, "Day" finds the
    // one inside Panel before Canvas's own. A child of the hidden Panel counts as hidden too. A
    // leading slash ties the pattern to the top level, where there is no Day.
    const FindCase cases[] = {
        {"ResumeTitle", "Canvas/Day/ResumeTitle", "Canvas/Panel/ResumeTitle"},
        {"Day", "Canvas/Day", "Canvas/Panel/Day"},
        {"Day/ResumeTitle", "Canvas/Day/ResumeTitle", "Canvas/Day/ResumeTitle"},
        {"Panel/ResumeTitle", "", "Canvas/Panel/ResumeTitle"},
        {"Other/Day", "Other/Day", "Other/Day"},
        {"/Other/Day", "Other/Day", "Other/Day"},
        {"/Day", "", ""},
        {"Canvas/Day/ResumeTitle", "Canvas/Day/ResumeTitle", "Canvas/Day/ResumeTitle"},
        {"Nobody/ResumeTitle", "", ""},
        {"Missing", "", ""},
    };
    for (const auto& c : cases) {
        SceneObject* visible = scene.find(c.pattern);
        SceneObject* any = scene.findIncludingHidden(c.pattern);
        EXPECT_EQ(visible ? visible->path() : "", c.visibleOnly) << c.pattern;
        EXPECT_EQ(any ? any->path() : "", c.hiddenIncluded) << c.pattern;
    }
}

} // namespace
