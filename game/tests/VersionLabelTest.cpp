#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"

namespace {

// The label is filled on its first frame, after the scene's caption, with the version the
// build was configured with; a label still hidden waits until it is shown.
TEST(VersionLabel, WritesTheBuildsVersionAfterTheCaption) {
    engine::Engine engine{NOVELA_CONTENT};
    engine.setScene(engine::SceneLoader::fromText("test.json", R"({"objects": [
        {"name": "Shown", "components": [{"type": "Text"}, {"type": "VersionLabel"}]},
        {"name": "Page", "shown": false, "children": [
          {"name": "Later", "components": [{"type": "Text"}, {"type": "VersionLabel", "caption": "v"}]}]}
    ]})", "Test", 0, engine));
    engine.frame(1.0 / 60);
    auto label = [&](const char* path) {
        return engine.activeScene()->findIncludingHidden(path)->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label("Shown"), "Versión " NOVELA_VERSION);
    EXPECT_EQ(label("Page/Later"), "");
    engine.activeScene()->findIncludingHidden("Page")->setShown(true);
    engine.frame(1.0 / 60);
    EXPECT_EQ(label("Page/Later"), "v" NOVELA_VERSION);
}

} // namespace
