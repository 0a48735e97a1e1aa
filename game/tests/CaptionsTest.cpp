// The game scene's captions: every pill drawn on a name tag in an office presses the prop it
// names and lies after the producer, so she walks behind it and never hides it; the production
// board's captions take the colours its legend gives each kind.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressRelay.h"
#include "engine/ui/Text.h"
#include "game/production/OptionCaptions.h"

namespace {

// Loads the real content's game scene before each test. GoogleTest builds a new fixture per test,
// so each gets its own engine and changes do not carry over.
class GameScene : public ::testing::Test {
protected:
    void SetUp() override { engine_.loadSceneNow(engine_.sceneIndex("Game")); }
    engine::Scene& scene() { return *engine_.activeScene(); }

    engine::Engine engine_{NOVELA_CONTENT};
};

// Walks the children of both offices. Position in the child list stands for drawing order, so a
// pill must come after the producer: with her at 3 and a pill at 5 the difference is 2, which
// passes.
TEST_F(GameScene, EveryOfficePillPressesAPropOfItsOfficeAndDrawsAboveTheProducer) {
    for (const char* office : {"Oficina_Tutorial", "Oficina_Telefono"}) {
        const engine::SceneObject* room = scene().findIncludingHidden(office);
        ASSERT_TRUE(room) << office;
        const auto& children = room->children();
        const auto producer =
            std::find_if(children.begin(), children.end(), [](const auto& c) { return c->name() == "Productora"; });
        ASSERT_NE(producer, children.end()) << office;
        int pills = 0;
        for (auto it = children.begin(); it != children.end(); ++it) {
            const std::string where = std::string(office) + "/" + (*it)->name();
            const auto* tag = (*it)->getComponent<engine::Image>();
            // A pill is recognised by its sprite name alone; other children are skipped.
            if (!tag || !tag->sprite || tag->sprite->name() != "art/name_tag.svg") continue;
            ++pills;
            const auto* relay = (*it)->getComponent<engine::PressRelay>();
            // Fatal on failure, because the next check follows relay->button.
            ASSERT_TRUE(relay && relay->button) << where << " looks like a button but presses nothing";
            EXPECT_EQ(relay->button->object().parent(), room) << where;
            EXPECT_GT(it - producer, 0) << where << " draws under the producer";
        }
        // Without this count, a renamed sprite would leave nothing to check and the test would
        // still pass.
        EXPECT_GT(pills, 0) << office;
    }
}

TEST_F(GameScene, ProductionCaptionsTakeTheLegendsColours) {
    const auto* captions = scene().findComponent<game::OptionCaptions>();
    ASSERT_TRUE(captions);
    // A missing legend object or text gives a default colour, so the lookup itself does not
    // dereference null.
    const auto legend = [&](const char* name) {
        const auto* o = scene().findIncludingHidden(std::string("SelectProduction/") + name);
        return o && o->getComponent<engine::Text>() ? o->getComponent<engine::Text>()->color : engine::Color{};
    };
    EXPECT_EQ(legend("LegendGood"), captions->goodColor);
    EXPECT_EQ(legend("LegendBad"), captions->badColor);
    EXPECT_EQ(legend("LegendShady"), captions->shadyColor);
}

} // namespace
