// The game's stories against the game scene's dialogue panel: every speaker shows up with a
// portrait of their own, every portrait and layout a story asks for is a state the panel has, and
// where the panel stands over each board leaves in sight what the board's tutorial story names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/dialogue/DialoguePlacement.h"
#include "story/Story.h"

namespace {

namespace fs = std::filesystem;

// One line as shown to the player, with the file stem of its story kept for the failure messages.
struct TaggedLine {
    std::string story;
    std::string text;
    std::map<std::string, std::string> tags; // key -> value, as the runner reads them
};

// Strips spaces and tabs from both ends; a string of nothing else gives an empty one. For "  hi "
// the first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Splits at the first colon, so a value may hold colons itself: "a: b:c" gives key "a" and value
// "b:c". A tag without a colon is dropped, and when a key repeats the last value wins.
std::map<std::string, std::string> tagsOf(const std::vector<std::string>& tags) {
    std::map<std::string, std::string> out;
    for (const std::string& tag : tags) {
        const size_t colon = tag.find(':');
        if (colon != std::string::npos) out[trimmed(tag.substr(0, colon))] = trimmed(tag.substr(colon + 1));
    }
    return out;
}

// Every line of every path through the story, each path as the player would meet it.
std::vector<std::vector<TaggedLine>> everyPath(const fs::path& file) {
    std::vector<std::vector<TaggedLine>> paths;
    // Plays the story from its start, following the given choices. When they run out at an open
    // choice, it starts one longer walk per option and records nothing itself, so only complete
    // paths are kept. With two options at the first choice, walk({}) starts walk({0}) and
    // walk({1}). The recursion ends only where the story does, so a story that could return to a
    // choice forever would never finish here.
    std::function<void(std::vector<int>)> walk = [&](std::vector<int> choices) {
        story::Story s = story::Story::fromFile(file.string());
        std::vector<TaggedLine> lines;
        size_t taken = 0;
        for (;;) {
            // The braces evaluate from left to right, so continueLine() moves the story on before
            // currentTags() is read, and the tags belong to the line just returned. Function call
            // arguments would not promise that order.
            while (s.canContinue())
                lines.push_back({file.stem().string(), s.continueLine(), tagsOf(s.currentTags())});
            const size_t open = s.currentChoices().size();
            if (open == 0) break;
            if (taken == choices.size()) {
                for (size_t i = 0; i < open; ++i) {
                    auto next = choices;
                    next.push_back(int(i));
                    walk(next);
                }
                return;
            }
            // Each replay uses up one recorded choice per stop; taken reaching choices.size() is
            // what marks the first undecided one.
            s.choose(choices[taken++]);
        }
        paths.push_back(lines);
    };
    walk({});
    return paths;
}

class StoryStaging : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.loadSceneNow(engine_.sceneIndex("Game"));
        engine::Scene& scene = *engine_.activeScene();
        panel_ = scene.findIncludingHidden("Canvas/DialoguePanel")->getComponent<engine::Animator>();
        portrait_ = scene.findIncludingHidden("Canvas/DialoguePanel/Portrait")->getComponent<engine::Animator>();
        ASSERT_TRUE(panel_ && portrait_);
        for (const auto& entry : fs::directory_iterator(fs::path(NOVELA_CONTENT) / "stories"))
            if (entry.path().extension() == ".json" && entry.path().stem().string().rfind("sandbox", 0) != 0)
                for (auto& path : everyPath(entry.path())) paths_.push_back(std::move(path));
        ASSERT_GT(paths_.size(), 24u);
    }

    engine::Engine engine_{NOVELA_CONTENT};
    engine::Animator* panel_ = nullptr;
    engine::Animator* portrait_ = nullptr;
    std::vector<std::vector<TaggedLine>> paths_;
};

TEST_F(StoryStaging, EverySpeakerChangeNamesThePortrait) {
    for (const auto& path : paths_) {
        // Starts afresh for each path. A line without a locutor tag leaves the speaker as it was,
        // so in the order A, untagged, A, B only the first A and the B need a portrait.
        std::string speaker;
        for (const TaggedLine& line : path) {
            const auto who = line.tags.find("locutor");
            if (who == line.tags.end() || who->second == speaker) continue;
            speaker = who->second;
            EXPECT_TRUE(line.tags.count("portrait")) << line.story << ": " << speaker << " starts speaking without a portrait: " << line.text;
        }
    }
}

// In each language: the English stories name the phone "Phone", the Spanish ones "Teléfono".
TEST_F(StoryStaging, EachSpeakerHasAPortraitOfTheirOwn) {
    std::map<std::string, std::set<std::string>> portraitsOf, speakersOf;
    for (const auto& path : paths_)
        for (const TaggedLine& line : path)
            if (line.tags.count("locutor") && line.tags.count("portrait")) {
                const std::string language = fs::path(line.story).extension() == ".en" ? "en " : "es ";
                portraitsOf[language + line.tags.at("locutor")].insert(line.tags.at("portrait"));
                speakersOf[language + line.tags.at("portrait")].insert(line.tags.at("locutor"));
            }
    for (const auto& [speaker, portraits] : portraitsOf)
        EXPECT_EQ(portraits.size(), 1u) << speaker << " is drawn as more than one person";
    for (const auto& [portrait, speakers] : speakersOf)
        EXPECT_EQ(speakers.size(), 1u) << "the portrait " << portrait << " stands for more than one speaker";
}

TEST_F(StoryStaging, EveryPortraitAndLayoutIsAStateOfThePanel) {
    for (const auto& path : paths_)
        for (const TaggedLine& line : path) {
            // Portrait names are looked up in the Portrait child's animator and layout names in
            // the panel's own, so a name valid in one proves nothing about the other.
            if (auto p = line.tags.find("portrait"); p != line.tags.end()) {
                EXPECT_TRUE(portrait_->state(p->second)) << line.story << ": no portrait state " << p->second;
            }
            if (auto l = line.tags.find("layout"); l != line.tags.end()) {
                EXPECT_TRUE(panel_->state(l->second)) << line.story << ": no layout state " << l->second;
            }
        }
}

// A tutorial story says what the player needs before acting and then lets them act: six lines
// at most, in either language, on every path.
TEST_F(StoryStaging, EveryTutorialStoryFitsInSixLines) {
    for (const auto& path : paths_) {
        if (path.empty() || path.front().story.rfind("tutorial", 0) != 0) continue;
        EXPECT_LE(path.size(), 6u) << path.front().story << " runs to " << path.size() << " lines";
    }
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 10 and b starting at 10, the test 10 < 10 fails.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each board's tutorial story talks about the board while it plays over it: the buttons, the
// counter, the cards, the red restart button, the options and their accept button, the figures
// and the pay buttons must all be outside the panel's place for that board.
TEST(StoryPlaces, EachBoardsStoryLeavesWhatItNamesInSight) {
    struct Case {
        const char* phase;
        std::vector<const char*> named;
    };
    const Case cases[] = {
        {"ScriptingMinigame",
         {"Card/Romance", "Card/Drama", "Card/Suspense", "Card/Comedy", "Card/Corruption", "Card/TrueEvil",
          "Card/TurnsText", "Card/TurnsLeft", "Card/TypeFrame", "Card/Write"}},
        {"CastingMinigame",
         {"Slot0/Name", "Slot0/Quality", "Slot0/Fee", "Slot0/Words", "Slot1/Name", "Slot1/Quality", "Slot1/Fee",
          "Slot1/Words", "Slot2/Name", "Slot2/Quality", "Slot2/Fee", "Slot2/Words", "Restart"}},
        {"ProductionMinigame",
         {"SelectProduction/Selector1", "SelectProduction/Selector2", "SelectProduction/Selector3",
          "SelectProduction/Selector4", "SelectProduction/Selector5", "SelectProduction/Selector6", "AceptButton"}},
        {"Resume", {"Card/Grade", "Card/Rows", "Card/PayUP1", "Card/PayUP2", "Card/CloseButton"}},
    };
    engine::Engine eng{NOVELA_CONTENT};
    eng.loadSceneNow(eng.sceneIndex("Game"));
    engine::Scene& scene = *eng.activeScene();
    auto* placement = scene.findComponent<game::DialoguePlacement>();
    auto* panel = scene.findIncludingHidden("Canvas/DialoguePanel");
    ASSERT_TRUE(placement && panel);
    for (const Case& c : cases) {
        for (const Case& other : cases) scene.findIncludingHidden(other.phase)->setShown(&other == &c);
        placement->place();
        const engine::Rect there = panel->screenRect();
        for (const char* name : c.named) {
            const auto* object = scene.findIncludingHidden(std::string(c.phase) + "/" + name);
            ASSERT_TRUE(object) << c.phase << "/" << name;
            EXPECT_FALSE(overlap(there, object->screenRect())) << "the story over " << c.phase << " hides " << name;
        }
    }
}

} // namespace
