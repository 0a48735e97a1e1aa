#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "game/dialogue/dialogue_manager.h"

#include <memory>
#include <string>

namespace {

// "Roll N M" with two RANDOM(1, 1000) draws, as the story compiler writes it.
const char* kRoll =
    R"json({"inkVersion":21,"root":[["^Roll ","ev",1,1000,"rnd","out","/ev","^ ","ev",1,1000,"rnd","out","/ev","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})json";

// The first line the dialogue plays when the engine's seed is `seed`.
std::string firstLineWithSeed(std::uint64_t seed) {
    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    engine.random().reseed(seed);
    engine.setScene(engine::SceneLoader::fromText(
        "scenes/D.json", R"({"objects": [{"name": "Runner", "components": [{"type": "dialogue_manager"}]}]})", "D", 0,
        engine));
    engine.frame(1.0 / 60);
    engine::LogCapture log(engine.log());
    auto& runner = *engine.activeScene()->findIncludingHidden("Runner")->getComponent<game::dialogue_manager>();
    runner.EnteringDialogueMode(std::make_shared<engine::TextAsset>("stories/roll.json", kRoll));
    for (const auto& line : log.lines())
        if (line.text.rfind("Roll ", 0) == 0) return line.text;
    return "(no line)";
}

TEST(DialogueSeed, TheGamesSeedDecidesAStorysChances) {
    const std::string first = firstLineWithSeed(5);
    ASSERT_EQ(first.rfind("Roll ", 0), 0u) << first;
    EXPECT_EQ(firstLineWithSeed(5), first);
    // Another seed rolls otherwise (two draws from a thousand: a clash is one in a million).
    EXPECT_NE(firstLineWithSeed(6), first);
}

} // namespace
