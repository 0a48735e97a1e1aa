#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/core/Log.h"

using namespace engine;
using enginetest::Everything;
using enginetest::journal;

namespace {

class SceneManager : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("build.json", R"({"scenes": ["scenes/First.json", "scenes/Second.json"]})");
        folder.write("scenes/First.json", R"({"objects": [{"name": "One", "components": [
            {"type": "Recorder", "label": "first"}, {"type": "Everything"}]}]})");
        folder.write("scenes/Second.json", R"({"objects": [{"name": "Two", "components": [
            {"type": "Recorder", "label": "second"}]}]})");
        journal().clear();
        Everything::sharedFlag = false;
    }
    enginetest::ContentFolder folder;
};

TEST_F(SceneManager, BuildListNamesAndIndices) {
    Engine engine(folder.path());
    EXPECT_EQ(engine.sceneIndex("Second"), 1);
    EXPECT_EQ(engine.sceneIndex("Third"), -1);
    EXPECT_EQ(engine.sceneName(0), "First");
    EXPECT_THROW(engine.loadSceneNow(2), SceneError);
}

TEST_F(SceneManager, ARequestedLoadHappensAtTheEndOfTheFrame) {
    Engine engine(folder.path());
    engine.loadSceneNow(0);
    engine.frame(1.0 / 60);
    journal().clear();
    engine.renderPhase = [&] { journal().push_back("render"); };
    engine.requestSceneLoad(1);
    engine.frame(1.0 / 60);
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:update", "render", "first:disable", "first:destroy",
                                                   "second:awake", "second:enable"}));
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.activeScene()->name(), "Second");
}

TEST_F(SceneManager, ReloadStartsComponentsAfreshButKeepsTimeScaleAndStaticFlags) {
    Engine engine(folder.path());
    engine.loadSceneNow(0);
    engine.activeScene()->findComponent<Everything>()->count = 7;
    engine.clock().setTimeScale(0);
    Everything::sharedFlag = true;
    engine.requestSceneLoad(engine.activeSceneIndex());
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene()->findComponent<Everything>()->count, 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "first:awake"), 2);
    EXPECT_EQ(engine.clock().timeScale(), 0);
    EXPECT_TRUE(Everything::sharedFlag);
}

TEST_F(SceneManager, AFailedLoadKeepsTheSceneAndLogsWhy) {
    folder.write("scenes/Second.json", "{ broken");
    Engine engine(folder.path());
    engine.loadSceneNow(0);
    LogCapture log;
    engine.requestSceneLoad(1);
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Scene load failed: scenes/Second.json: JSON syntax error at line 1, column 3");
}

TEST_F(SceneManager, QuitIsARequestRecordedForTheFrontEnd) {
    Engine engine(folder.path());
    EXPECT_FALSE(engine.quitRequested());
    engine.requestQuit();
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
