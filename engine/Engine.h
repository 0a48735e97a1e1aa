#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/audio/Audio.h"
#include "engine/i18n/Language.h"
#include "engine/input/ActionDispatcher.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/EventSystem.h"

namespace engine {

/// The headless engine: one active scene from the build list, the clocks, the routines, the
/// asset cache, the log, the random sources, the data folder, and the frame loop that runs them
/// in five phases. A front end (the SDL window, the headless runner, a simulator job) owns the
/// loop and calls frame() once per frame. Nothing of it is shared with another engine, so
/// several can run side by side, each on a thread of its own.
class Engine final : public Services {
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
    Assets& assets() override { return assets_; }
    Clock& clock() override { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& routines() override { return routines_; }
    const Scheduler& routines() const { return routines_; }
    Input& input() override { return input_; }
    /// The action sets that hear this frame's device events after the UI (PlayerInput's and the game's).
    ActionDispatcher& actions() override { return actions_; }
    EventSystem& ui() override { return ui_; }
    const EventSystem& ui() const { return ui_; }
    Log& log() override { return log_; }
    /// The random sources, on a seed from the system's entropy until reseeded (--seed).
    Random& random() override { return random_; }
    /// The data folder, from the environment until replaced.
    const DataFolder& dataFolder() const override { return dataFolder_; }
    /// Replaces the data folder (--data-dir, a scenario's own folder).
    void setDataFolder(DataFolder folder) { dataFolder_ = std::move(folder); }
    /// The music and effects; they play on across scene loads.
    Audio& audio() override { return audio_; }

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
    void requestSceneLoad(int buildIndex) override;
    /// Replaces the active scene by one built in code (tests) and activates it.
    void setScene(std::unique_ptr<Scene> scene);
    /// Unloads the active scene now (its destroy steps run and may log), leaving none active.
    void unloadScene();
    Scene* activeScene() const { return scene_.get(); }
    /// The build index of the active scene, or -1.
    int activeSceneIndex() const override { return scene_ ? scene_->buildIndex() : -1; }

    /// Runs one frame of `realSeconds`: input (queued events taken in, pointer routed to the UI,
    /// input actions), per-frame steps, timed routines, rendering, end-of-frame routines, then a
    /// requested scene load.
    void frame(double realSeconds);

    /// Asks the front end to quit after this frame.
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Whether the game asks to fill the screen; the front end follows it after each frame.
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }

    void setInstance(const TypeInfo& type, Component* component) override;

    /// The language the labels are drawn in: the content's own, with no catalog, until one is set.
    const Language& language() const override { return language_; }
    /// Puts the language CODE ("es", "en") in force with its catalog, CODE.mo in the catalog
    /// folder; false, with nothing changed, for a code the game does not speak. A catalog that
    /// cannot be read is one log line naming the file and what is wrong, and the labels then draw
    /// their texts as the code wrote them.
    bool setLanguage(std::string_view code) override;
    /// Where setLanguage finds the catalogs: the content folder's locale/ unless set here.
    void setCatalogFolder(std::string folder) { catalogFolder_ = std::move(folder); }
    const std::string& catalogFolder() const { return catalogFolder_; }

    /// The front end's drawing, the fourth phase.
    std::function<void()> renderPhase;

private:
    Component* instanceOf(const TypeInfo& type) const override;
    std::any& carriedSlot(std::type_index type) override { return carried_[type]; }
    void replaceScene(std::unique_ptr<Scene> scene);

    // The log comes first: everything after it may write to it until it is gone.
    Log log_;
    Random random_;
    DataFolder dataFolder_;
    Assets assets_;
    Clock clock_;
    Scheduler routines_;
    Input input_;
    ActionDispatcher actions_;
    EventSystem ui_;
    Audio audio_;
    std::vector<std::string> buildList_;
    std::vector<std::shared_ptr<const SceneFile>> sceneFiles_; // by build index, once read
    std::unique_ptr<Scene> scene_;
    std::unordered_map<const TypeInfo*, Component*> instances_;
    std::unordered_map<std::type_index, std::any> carried_;
    std::optional<int> pendingLoad_;
    bool quitRequested_ = false;
    bool fullscreen_ = false;
    Language language_;
    std::string catalogFolder_;
};

} // namespace engine
