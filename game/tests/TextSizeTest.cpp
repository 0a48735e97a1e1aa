// No label of any scene is drawn smaller than 32 pixels on the 1080-pixel canvas: a phone shows
// the canvas at about a third of that, and smaller text cannot be read there. Every scene of the
// build list is loaded as the game loads it, hidden panels and pages included.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kSmallestText = 32;

TEST(TextSize, EveryLabelOfEverySceneIsAtLeast32Pixels) {
    engine::Engine engine{NOVELA_CONTENT};
    ASSERT_FALSE(engine.buildList().empty());
    for (int index = 0; index < int(engine.buildList().size()); ++index) {
        engine.loadSceneNow(index);
        int labels = 0;
        engine.activeScene()->forEachObject([&](engine::SceneObject& object) {
            for (auto& component : object.components()) {
                const auto* label = dynamic_cast<const engine::Text*>(component.get());
                if (!label) continue;
                ++labels;
                EXPECT_GE(label->fontSize, kSmallestText)
                    << engine.sceneName(index) << ": " << object.path() << " \"" << label->text << "\"";
            }
        });
        EXPECT_GT(labels, 0) << engine.sceneName(index) << " has no labels to check";
    }
}

} // namespace
