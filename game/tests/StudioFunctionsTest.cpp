/*
 * Runs a small compiled ink story through the dialogue component and checks the line it logs, to
 * show where its six external functions get their values. studioLine builds a one-scene engine,
 * lets the test alter the scene, starts the story and picks the line out of the captured log. One
 * test puts the stats and the board in the scene and expects their values; the other leaves them
 * out and expects the fallback -1 from the story itself.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"

#include <memory>
#include <string>

namespace {

// EXTERNAL reputation() ... EXTERNAL tipoNovela(), each with an ink function that returns -1:
// Studio {reputation()} {money()} {rating()} {goodActions()} {cycle()} {tipoNovela()}
const char* kStudio =
    R"json({"inkVersion":21,"root":[["^Studio ","ev",{"x()":"reputation"},"out","/ev","^ ","ev",{"x()":"money"},"out","/ev","^ ","ev",{"x()":"rating"},"out","/ev","^ ","ev",{"x()":"goodActions"},"out","/ev","^ ","ev",{"x()":"cycle"},"out","/ev","^ ","ev",{"x()":"tipoNovela"},"out","/ev","\n",["done",{"#n":"g-0"}],null],"done",{"reputation":["ev",-1,"/ev","~ret",null],"money":["ev",-1,"/ev","~ret",null],"rating":["ev",-1,"/ev","~ret",null],"goodActions":["ev",-1,"/ev","~ret",null],"cycle":["ev",-1,"/ev","~ret",null],"tipoNovela":["ev",-1,"/ev","~ret",null]}],"listDefs":{}})json";

// The line the dialogue shows for the story above in a scene of these objects; change() may
// set the stats first.
template <class Change> std::string studioLine(const std::string& objects, Change change) {
    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    // The scene runs one frame before change() touches it, so the values a test sets are written
    // to components that have already been through a frame.
    engine.setScene(engine::SceneLoader::fromText("scenes/S.json", R"({"objects": [)" + objects + "]}", "S", 0, engine));
    engine.frame(1.0 / 60);
    change(*engine.activeScene());
    // Capturing starts only now, so lines logged while the scene loaded or ran its first frame
    // cannot be taken for the story's.
    engine::LogCapture log(engine.log());
    auto& runner = *engine.activeScene()->findIncludingHidden("Runner")->getComponent<game::dialogue_manager>();
    runner.EnteringDialogueMode(std::make_shared<engine::TextAsset>("stories/studio.json", kStudio));
    for (const auto& line : log.lines())
        if (line.text.rfind("Studio ", 0) == 0) return line.text;
    return "(no line)";
}

const std::string kRunner = R"({"name": "Runner", "components": [{"type": "dialogue_manager"}]})";

// The six values all differ, so two functions bound to each other's stat would show as swapped
// numbers; the negative one must keep its sign.
TEST(StudioFunctions, AStoryReadsTheDaysStatsAndNovelaType) {
    const std::string line = studioLine(
        kRunner + R"(, {"name": "Stats", "components": [{"type": "PlayerVariables"}]},
                     {"name": "Board", "components": [{"type": "FeelingsControl"}]})",
        [](engine::Scene& scene) {
            auto* stats = scene.findComponent<game::PlayerVariables>();
            stats->reputation = 4;
            stats->money = 1234;
            stats->rating = 7;
            stats->goodActions = -2;
            stats->cycle = 3;
            scene.findComponent<game::FeelingsControl>()->tipoNovela = 2;
        });
    EXPECT_EQ(line, "Studio 4 1234 7 -2 3 2");
}

TEST(StudioFunctions, WithoutTheStudioInTheSceneTheStorysOwnFunctionsAnswer) {
    EXPECT_EQ(studioLine(kRunner, [](engine::Scene&) {}), "Studio -1 -1 -1 -1 -1 -1");
}

} // namespace
