#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/InputEvent.h"

namespace sdlfront {

/// What the window itself does with an SDL event, besides anything it feeds the engine.
enum class WindowCommand { None, Quit, ToggleFullscreen, Resized, DeviceReset };

/// Turns SDL events into the engine's input events and the window's own commands. Pointer
/// positions go from window coordinates (or a finger's 0..1 fractions of the window) through
/// the letterbox to canvas points. The mouse events SDL makes up from touches are dropped, so
/// a tap is one press; only the first finger down drives the touch screen until it lifts.
class EventTranslator {
public:
    struct Result {
        std::optional<engine::InputEvent> input;
        WindowCommand command = WindowCommand::None;
    };

    /// The window's size in window coordinates and its drawable size in pixels (they differ on
    /// high-density screens).
    void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Translates one event.
    Result translate(const SDL_Event& event);

    /// The engine's name for a key ("a", "7", "space", "return", "f11"...), empty for keys the
    /// game has no name for.
    static std::string keyName(SDL_Keycode key);

private:
    engine::Vec2 canvasPoint(double windowX, double windowY) const;

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    std::optional<SDL_FingerID> finger_;
};

} // namespace sdlfront
