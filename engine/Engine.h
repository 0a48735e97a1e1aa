#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/input/ActionDispatcher.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/EventSystem.h"

namespace engine {

/// The headless engine: one active scene from the build list, the clocks, the routines, the
/// asset cache, and the frame loop that runs them in five phases. A front end (the SDL window
/// or the headless runner) owns the loop and calls frame() once per frame.
class Engine {
public:
    /// The largest build list read; the game's is a hundred bytes.
    static constexpr std::size_t kMaxBuildListBytes = 1u << 20;

    /// An engine on the content folder; the build list is read from its build.json. Throws
    /// SceneError naming the file when it is missing, unreadable or not a list of scene files.
    explicit Engine(std::string contentDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const std::string& contentDir() const { return assets_.contentDir(); }
    Assets& assets() { return assets_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& routines() { return routines_; }
    const Scheduler& routines() const { return routines_; }
    Input& input() { return input_; }
    /// The action sets that hear this frame's device events after the UI (PlayerInput's and the game's).
    ActionDispatcher& actions() { return actions_; }
    EventSystem& ui() { return ui_; }

    /// The scene files of the build list, relative to the content folder, in build order.
    const std::vector<std::string>& buildList() const { return buildList_; }
    /// The build index of the scene NAME (its file name less ".json"), or -1.
    int sceneIndex(std::string_view name) const;
    /// The name of the scene at a build index.
    std::string sceneName(int buildIndex) const;

    /// Loads a scene of the build list now: its creation steps run at once, its start steps at the
    /// next frame. Throws SceneError and keeps the current scene when the file cannot be loaded.
    /// Each scene file is read and parsed on its first load only; every load builds the scene
    /// afresh from it.
    void loadSceneNow(int buildIndex);
    /// Asks for a scene to be loaded at the end of the current frame (what components use).
    void requestSceneLoad(int buildIndex);
    /// Replaces the active scene by one built in code (tests) and activates it.
    void setScene(std::unique_ptr<Scene> scene);
    Scene* activeScene() const { return scene_.get(); }
    /// The build index of the active scene, or -1.
    int activeSceneIndex() const { return scene_ ? scene_->buildIndex() : -1; }

    /// Runs one frame of `realSeconds`: input (queued events taken in, pointer routed to the UI,
    /// input actions), per-frame steps, timed routines, rendering, end-of-frame routines, then a
    /// requested scene load.
    void frame(double realSeconds);

    /// Asks the front end to quit after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The front end's drawing, the fourth phase.
    std::function<void()> renderPhase;

private:
    void replaceScene(std::unique_ptr<Scene> scene);

    Assets assets_;
    Clock clock_;
    Scheduler routines_;
    Input input_;
    ActionDispatcher actions_;
    EventSystem ui_;
    std::vector<std::string> buildList_;
    std::vector<std::shared_ptr<const SceneFile>> sceneFiles_; // by build index, once read
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingLoad_;
    bool quitRequested_ = false;
};

} // namespace engine
