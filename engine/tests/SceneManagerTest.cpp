/*
 * Runs a whole Engine on a small content folder and checks how scenes are listed, loaded, replaced
 * and reloaded. The fixture writes a build list and two scenes, and each test constructs its
 * engine after the files have their final form. Recorder components write their lifecycle steps to
 * the shared journal, which gives the order of events within a frame. An immediate load throws
 * SceneError, while a requested load waits for the end of the frame and logs an error instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/core/Log.h"

using namespace engine;
using enginetest::Everything;
using enginetest::journal;

namespace {

// Holds no engine, because tests need several of them or have to change the files before one is
// constructed.
class SceneManager : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("build.json", R"({"scenes": ["scenes/First.json", "scenes/Second.json"]})");
        folder.write("scenes/First.json", R"({"objects": [{"name": "One", "components": [
            {"type": "Recorder", "label": "first"}, {"type": "Everything"}]}]})");
        folder.write("scenes/Second.json", R"({"objects": [{"name": "Two", "components": [
            {"type": "Recorder", "label": "second"}]}]})");
        // The journal and the static flag live as long as the process, so entries and values from
        // an earlier test would otherwise leak into this one.
        journal().clear();
        Everything::sharedFlag = false;
    }
    enginetest::ContentFolder folder;
};

TEST_F(SceneManager, BuildListNamesAndIndices) {
    Engine engine(folder.path());
    // Indices follow the order of the build list, and a scene's name is its file name without
    // folder or extension. An unknown name gives -1, while loading an index past the end throws.
    EXPECT_EQ(engine.sceneIndex("Second"), 1);
    EXPECT_EQ(engine.sceneIndex("Third"), -1);
    EXPECT_EQ(engine.sceneName(0), "First");
    EXPECT_THROW(engine.loadSceneNow(2), SceneError);
}

TEST_F(SceneManager, ARequestedLoadHappensAtTheEndOfTheFrame) {
    Engine engine(folder.path());
    engine.loadSceneNow(0);
    // A first frame lets the component start, and clearing the journal then leaves only what the
    // measured frame does.
    engine.frame(1.0 / 60);
    journal().clear();
    engine.renderPhase = [&] { journal().push_back("render"); };
    engine.requestSceneLoad(1);
    engine.frame(1.0 / 60);
    // The old scene still updates and is rendered before it is torn down. The new one is awake and
    // enabled in the same frame, but has no start or update entry yet.
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:update", "render", "first:disable", "first:destroy",
                                                   "second:awake", "second:enable"}));
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
}

TEST_F(SceneManager, ReloadStartsComponentsAfreshButKeepsTimeScaleCarriedValuesAndStaticFlags) {
    // Local to the test: the engine looks up carried values by type, so no registration is needed.
    struct Choice {
        int picked = 0;
    };
    Engine engine(folder.path());
    engine.loadSceneNow(0);
    engine.activeScene()->findComponent<Everything>()->count = 7;
    // A scale of 0 stops game time, but the requested load must still happen in the next frame.
    engine.clock().setTimeScale(0);
    engine.carried<Choice>().picked = 3;
    Everything::sharedFlag = true;
    engine.requestSceneLoad(engine.activeSceneIndex());
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene()->findComponent<Everything>()->count, 0);
    // One awake from the first load and one from the reload.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "first:awake"), 2);
    EXPECT_EQ(engine.clock().timeScale(), 0);
    EXPECT_EQ(engine.carried<Choice>().picked, 3);
    EXPECT_TRUE(Everything::sharedFlag);
    // A carried value is its engine's own: another one starts from the value's default.
    Engine other(folder.path());
    EXPECT_EQ(other.carried<Choice>().picked, 0);
}

// The main menu's Play button asks for the next scene this way; a bad file must leave the menu.
TEST_F(SceneManager, AFailedLoadKeepsTheSceneAndLogsWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ broken", "Scene load failed: scenes/Second.json: JSON syntax error at line 1, column 3"},
        {R"({"objects": [{"name": "Two", "position": [1e400, 0]}]})",
         "Scene load failed: scenes/Second.json: line 1, column 43: objects[0].position[0]: the number 1e400 is out of range"},
    };
    for (const auto& [text, message] : cases) {
        folder.write("scenes/Second.json", text);
        // Constructed inside the loop, so each case starts from a fresh engine that has parsed
        // neither version of the file.
        Engine engine(folder.path());
        engine.loadSceneNow(0);
        // Attached after the first scene has loaded, so the single expected line can only come
        // from the failed request.
        LogCapture log(engine.log());
        engine.requestSceneLoad(1);
        // The refusal must not escape from frame as an exception, which would end the test here.
        engine.frame(1.0 / 60);
        EXPECT_EQ(engine.activeSceneIndex(), 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines()[0].text, message);
    }
}

TEST_F(SceneManager, ABuildListThatCannotBeUsedNamesTheFileAndWhy) {
    const std::string file = folder.path() + "/build.json";
    // An empty text means that no file is written at all. In the nested case the outer object is
    // level 1 and the brackets start at column 12, so the 64th, at column 75, opens level 65.
    const std::pair<std::string, std::string> cases[] = {
        {"", "cannot be read: No such file or directory"},
        {"{\"scenes\": [\"scenes/First.json\",]}", "JSON syntax error at line 1, column 33"},
        {"{\"scenes\": " + std::string(100, '[') + std::string(100, ']') + "}", "line 1, column 75: nested deeper than 64 levels"},
        {R"({"scenes": [1e400]})", "line 1, column 13: scenes[0]: the number 1e400 is out of range"},
        {R"({"scenes": "scenes/First.json"})", "expected {\"scenes\": [scene files]}"},
        {R"({"scenes": [], "extra": 1})", "unknown key \"extra\""},
        {R"({"scenes": ["scenes/First.json", 2]})", "scenes[1]: expected the path of a scene file"},
        {R"({"scenes": [""]})", "scenes[0]: expected the path of a scene file"},
        {R"({"scenes": [], "scenes": []})", "line 1, column 16: the key \"scenes\" is given twice"},
    };
    // The return type is spelt out so that the message is copied into a string: what() points into
    // the exception, which is gone once the handler ends.
    auto refusal = [&]() -> std::string {
        try {
            Engine engine(folder.path());
        } catch (const SceneError& e) {
            return e.what();
        }
        return "accepted";
    };
    for (const auto& [text, why] : cases) {
        // Removed first, so that the case without a file does not see the list from SetUp or from
        // the case before.
        std::filesystem::remove(file);
        if (!text.empty()) folder.write("build.json", text);
        EXPECT_EQ(refusal(), file + ": " + why) << text;
    }
    // What is not a regular file is refused before it is read.
    std::filesystem::remove(file);
    // Puts a folder at the very path of the build list, which is possible because the file was
    // just removed.
    std::filesystem::create_directories(file);
    EXPECT_EQ(refusal(), file + ": is a directory, not a file");
}

TEST_F(SceneManager, QuitIsARequestRecordedForTheFrontEnd) {
    Engine engine(folder.path());
    EXPECT_FALSE(engine.quitRequested());
    // The call returns and the engine stays usable, so ending the program is left to whoever reads
    // the flag.
    engine.requestQuit();
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
