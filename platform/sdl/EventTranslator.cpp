/*
 * Maps one SDL event at a time to at most one engine input event or one window command, never
 * both. The current sizes must be set before pointer events arrive, since positions are scaled
 * from window units to pixels and then taken through the letterbox. Besides those sizes, the
 * tracked finger is the only thing remembered from one event to the next.
 */
#include "platform/sdl/EventTranslator.h"

#include <algorithm>
#include <cctype>

#include "platform/sdl/Letterbox.h"

namespace sdlfront {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// Sizes below 1 are raised to 1, because canvasPoint divides by the window's size.
void EventTranslator::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

// With a 1280x720 window drawn at 2560x1440 pixels, the window point 640, 360 becomes pixel 1280,
// 720 before the letterbox is applied. The doubles keep fractions that integer division would
// drop.
engine::Vec2 EventTranslator::canvasPoint(double windowX, double windowY) const {
    const engine::Vec2 pixel{windowX * pixelWidth_ / windowWidth_, windowY * pixelHeight_ / windowHeight_};
    return Letterbox(pixelWidth_, pixelHeight_).toCanvas(pixel);
}

EventTranslator::Result EventTranslator::translate(const SDL_Event& event) {
    Result r;
    switch (event.type) {
    case SDL_QUIT:
        r.command = WindowCommand::Quit;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) r.command = WindowCommand::Resized;
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        r.command = WindowCommand::DeviceReset;
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        r.input = InputEvent{Kind::MouseMove, canvasPoint(event.motion.x, event.motion.y), ""};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        r.input = InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                             canvasPoint(event.button.x, event.button.y), ""};
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // Touches that SDL makes up from the mouse would double every click.
        if (f.touchId == SDL_MOUSE_TOUCHID) break;
        if (event.type == SDL_FINGERDOWN) {
            if (finger_) break;
            finger_ = f.fingerId;
        } else if (finger_ != f.fingerId) {
            // An empty finger_ differs from every id, so moves and lifts with no tracked finger
            // end here too.
            break;
        }
        // SDL gives finger positions as fractions, so 0.5 across a 1280 wide window is 640, in the
        // same units as the mouse.
        const engine::Vec2 p = canvasPoint(double(f.x) * windowWidth_, double(f.y) * windowHeight_);
        const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                          : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                       : Kind::TouchMove;
        // Frees the slot for the next finger that goes down; one already resting on the screen
        // stays ignored until it is lifted and pressed again.
        if (kind == Kind::TouchUp) finger_.reset();
        r.input = InputEvent{kind, p, ""};
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& k = event.key.keysym;
        const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
        if (k.sym == SDLK_F11 || (enter && (k.mod & KMOD_ALT))) {
            // The window's own keys never reach the game: Alt+Enter must not also confirm a menu.
            if (event.type == SDL_KEYDOWN && !event.key.repeat) r.command = WindowCommand::ToggleFullscreen;
            break;
        }
        // A held key repeats; the engine's "went down this frame" must see one press.
        if (event.key.repeat) break;
        std::string name = keyName(k.sym);
        if (name.empty()) break;
        r.input = InputEvent{event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {}, std::move(name)};
        break;
    }
    default:
        break;
    }
    return r;
}

std::string EventTranslator::keyName(SDL_Keycode key) {
    // SDL's key codes for letters and digits are their ASCII characters, so the cast gives the
    // name directly.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return std::string(1, char(key));
    // The codes for F1 to F12 are consecutive: F12 is 11 above F1, which gives "f12".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
    switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_ESCAPE: return "escape";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "return";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_TAB: return "tab";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_AC_BACK: return "escape"; // Android's back button leaves menus like escape does
    default: return {};
    }
}

} // namespace sdlfront
