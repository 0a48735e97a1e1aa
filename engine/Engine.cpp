/*
 * Runs a game from a content folder. The constructor turns build.json into a list of scene files,
 * and a file's position there is the index the scene calls take. Loading parses a file once,
 * builds a scene from it and passes it to replaceScene, which setScene uses too. frame() moves the
 * clock, then input, scene steps, routines, drawing and sound, and serves a requested scene load
 * last, after the old scene's steps for that frame.
 */
#include "engine/Engine.h"

#include <filesystem>

#include "engine/core/BoundedJson.h"
#include "engine/core/WholeFile.h"
#include "engine/i18n/MoFile.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

std::vector<std::string> readBuildList(const std::string& contentDir) {
    const std::string file = contentDir + "/build.json";
    // Builds the error without throwing it, so each throw stays visible at its own check.
    auto fail = [&](const std::string& why) -> SceneError { return SceneError(file + ": " + why); };
    BoundedJson::Json json;
    try {
        json = BoundedJson::parse(readWholeFile(file, Engine::kMaxBuildListBytes));
    } catch (const Error& e) { // the file cannot be read, or is not JSON
        throw fail(e.what());
    }
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array())
        throw fail("expected {\"scenes\": [scene files]}");
    for (auto& [key, v] : json.items())
        if (key != "scenes") throw fail("unknown key \"" + key + "\"");
    std::vector<std::string> scenes;
    for (const auto& entry : json["scenes"]) {
        // scenes holds just the entries accepted so far, so its size is the index of the bad one:
        // after two good entries the message says scenes[2].
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw fail("scenes[" + std::to_string(scenes.size()) + "]: expected the path of a scene file");
        scenes.push_back(entry.get<std::string>());
    }
    return scenes;
}

} // namespace

// Members are initialised in the order the class declares them. contentDir is moved into assets_,
// so the later members ask assets_ for the path.
Engine::Engine(std::string contentDir)
    : dataFolder_(DataFolder::fromEnvironment()), assets_(std::move(contentDir)), routines_(clock_, log_),
      audio_(log_, assets_.contentDir()),
      buildList_(readBuildList(assets_.contentDir())), catalogFolder_(assets_.contentDir() + "/locale") {}

// Unloading happens while every member is alive. Left to member destruction, instances_ and the
// others declared after scene_ would be gone before the scene.
Engine::~Engine() { unloadScene(); }

void Engine::unloadScene() {
    if (!scene_) return;
    scene_->unload();
    ui_.reset();
    scene_.reset();
}

int Engine::sceneIndex(std::string_view name) const {
    // When files in different folders share a name, the first in the list wins.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (sceneName(int(i)) == name) return int(i);
    return -1;
}

std::string Engine::sceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= int(buildList_.size())) return {};
    return std::filesystem::path(buildList_[size_t(buildIndex)]).stem().string();
}

void Engine::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(buildList_.size()))
        throw SceneError("there is no scene " + std::to_string(buildIndex) + " in the build list");
    const std::string& file = buildList_[size_t(buildIndex)];
    sceneFiles_.resize(buildList_.size());
    auto& source = sceneFiles_[size_t(buildIndex)];
    // If the read throws, the slot stays empty and the next load tries the file again.
    if (!source) source = SceneLoader::read(file, assets_.resolve(file));
    // The new scene is built in full before replaceScene unloads the old one, so a build that
    // throws leaves the current scene running.
    replaceScene(SceneLoader::build(*source, sceneName(buildIndex), buildIndex, *this));
}

bool Engine::setLanguage(std::string_view code) {
    const LanguageInfo* info = findLanguage(code);
    if (!info) return false;
    const std::string file = catalogFolder_ + "/" + std::string(code) + ".mo";
    Catalog catalog;
    try {
        catalog = MoFile::read(readWholeFile(file, MoFile::kMaxBytes));
    } catch (const Error& e) { // unreadable, or not a catalog we read
        log_.error(file + ": " + e.what());
    }
    // The count is taken first because the assignment replaces the object holding it. It goes up
    // even when the catalog failed to load, since the language still changes.
    const std::uint64_t revision = language_.revision() + 1;
    language_ = Language(*info, std::move(catalog));
    language_.setRevision(revision);
    return true;
}

// A second request in the same frame replaces the first. The index is checked only when the load
// runs.
void Engine::requestSceneLoad(int buildIndex) { pendingLoad_ = buildIndex; }

void Engine::setInstance(const TypeInfo& type, Component* component) {
    if (component) instances_[&type] = component;
    else instances_.erase(&type);
}

Component* Engine::instanceOf(const TypeInfo& type) const {
    const auto it = instances_.find(&type);
    return it == instances_.end() ? nullptr : it->second;
}

void Engine::setScene(std::unique_ptr<Scene> scene) { replaceScene(std::move(scene)); }

void Engine::replaceScene(std::unique_ptr<Scene> scene) {
    if (scene_) scene_->unload();
    ui_.reset();
    scene_ = std::move(scene);
    // Activated only once scene_ points to it, so code run from here gets the new scene's index
    // from activeSceneIndex(). The scene must not be null.
    scene_->activate();
}

void Engine::frame(double realSeconds) {
    clock_.advance(realSeconds);
    input_.beginFrame();
    // Each event goes to the UI and then to the action sets before the next one, so a press and
    // release that land in one frame reach both in the order they happened: the press's action
    // runs before the click that the release completes.
    for (const InputEvent& e : input_.frameEvents()) {
        if (scene_) ui_.route(*scene_, e);
        actions_.dispatch(e);
    }
    if (scene_) {
        scene_->runStarts();
        scene_->runUpdates();
    }
    routines_.resumeTimed();
    if (renderPhase) renderPhase();
    routines_.resumeEndOfFrame();
    // After every step of the frame, so a pause made in it holds the loops in the same frame.
    audio_.update(clock_.realDelta(), clock_.timeScale());
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared before loading, so a request made while the new scene activates is kept for the
        // next frame, and a failed load is not repeated.
        pendingLoad_.reset();
        try {
            loadSceneNow(index);
        } catch (const SceneError& e) {
            log_.error(std::string("Scene load failed: ") + e.what());
        }
    }
}

} // namespace engine
