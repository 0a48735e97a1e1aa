#pragma once
#include <any>
#include <string_view>
#include <typeindex>

namespace engine {

class ActionDispatcher;
class Assets;
class Audio;
class Clock;
class Component;
class DataFolder;
class EventSystem;
class Input;
class Language;
class Log;
class Random;
class Scheduler;
struct TypeInfo;
template <class T> const TypeInfo& typeInfoOf();

/// What a component may ask of the engine that runs its scene, and no more: the devices, the
/// clocks and routines, the action sets, the UI, the asset cache, the log, the random sources,
/// the data folder, the language, the window's shape, scene loads and quitting. Everything here is the engine's own, never the
/// process's, so two engines in one process never meet. Components reach it through their
/// scene (Component::services()); the engine implements it.
class Services {
public:
    /// The devices as polled this frame.
    virtual Input& input() = 0;
    /// The real and game clocks.
    virtual Clock& clock() = 0;
    /// The routines of every component.
    virtual Scheduler& routines() = 0;
    /// The action sets that hear this frame's device events after the UI.
    virtual ActionDispatcher& actions() = 0;
    /// The pointer's routing and the selected element.
    virtual EventSystem& ui() = 0;
    /// The content files, each read once and shared.
    virtual Assets& assets() = 0;
    /// The engine's log.
    virtual Log& log() = 0;
    /// The music and effects; they play on across scene loads.
    virtual Audio& audio() = 0;
    /// The engine's random sources, all from its one seed.
    virtual Random& random() = 0;
    /// Where the game keeps what it writes.
    virtual const DataFolder& dataFolder() const = 0;
    /// The language the labels are drawn in, with its catalog.
    virtual const Language& language() const = 0;
    /// Puts the language CODE in force; false, with nothing changed, for one the game does not speak.
    virtual bool setLanguage(std::string_view code) = 0;

    /// The build index of the active scene, or -1.
    virtual int activeSceneIndex() const = 0;
    /// Asks for a scene of the build list to be loaded at the end of the current frame.
    virtual void requestSceneLoad(int buildIndex) = 0;
    /// Asks the front end to quit after this frame.
    virtual void requestQuit() = 0;
    /// Whether the game asks to fill the screen rather than show a window.
    virtual bool fullscreen() const = 0;
    /// Asks the front end to fill the screen (or to go back to a window) from the next frame on;
    /// a front end without a window keeps the wish and shows nothing.
    virtual void setFullscreen(bool on) = 0;

    /// The one component of a class that calls itself the instance of this engine (a design's
    /// singleton such as the dialogue runner), or null.
    template <class T> T* instance() { return static_cast<T*>(instanceOf(typeInfoOf<T>())); }
    /// Makes COMPONENT the instance of its class (null clears it).
    virtual void setInstance(const TypeInfo& type, Component* component) = 0;

    /// The engine's one value of type T that outlives scene loads, as the time scale does: what
    /// a menu chose for the scenes that follow it. Made value-initialised on first use.
    template <class T> T& carried() {
        std::any& slot = carriedSlot(typeid(T));
        if (!slot.has_value()) slot.emplace<T>();
        return *std::any_cast<T>(&slot);
    }

protected:
    ~Services() = default;
    virtual Component* instanceOf(const TypeInfo& type) const = 0;
    /// The slot of a carried value, empty until first used.
    virtual std::any& carriedSlot(std::type_index type) = 0;
};

} // namespace engine
