/*
 * Builds SDL events by hand, passes them through translate(), and checks whether each becomes an
 * input for the game, a command for the window, or neither. No window or SDL event queue is
 * involved; small helpers fill in the event fields. The translator remembers things between calls,
 * namely the sizes given to setSizes() and the finger it is following. Tests that check positions
 * therefore set the sizes first, and tests about a gesture send the whole sequence to a single
 * translator.
 */
#include <gtest/gtest.h>

#include "platform/sdl/EventTranslator.h"

using engine::InputEvent;
using sdlfront::EventTranslator;
using sdlfront::WindowCommand;
using Kind = engine::InputEvent::Kind;

namespace {

// The default id 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID instead marks a click
// that SDL derived from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Here x and y are fractions from 0 to 1, unlike the window points of the mouse helpers. The
// default device is an arbitrary id that differs from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks the key-down events the system sends while a key stays held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

void expectAt(const EventTranslator::Result& r, Kind kind, double x, double y) {
    // A failed ASSERT leaves only this helper, not the calling test; it is needed because the
    // lines below dereference the optional.
    ASSERT_TRUE(r.input.has_value());
    EXPECT_EQ(r.input->kind, kind);
    EXPECT_NEAR(r.input->position.x, x, 1e-9);
    EXPECT_NEAR(r.input->position.y, y, 1e-9);
}

} // namespace

// Window points reach the engine as canvas points, through the same letterbox the renderer draws
// with, including on screens whose drawable has more pixels than the window has points.
TEST(EventTranslator, MapsWindowPointsThroughTheLetterbox) {
    // Points are scaled to pixels, shifted by the bar and divided by the canvas scale. In the
    // 1000x1000 window the scale is 1000/1920 and the top bar 218.75 pixels, so y 0 becomes
    // -218.75 / 0.52083 = -420: a point on a bar is neither clamped nor dropped. On the
    // high-density screen (320, 90) is pixel (640, 180), and at scale 2/3 that is (960, 270).
    struct Case {
        const char* what;
        int windowW, windowH, pixelW, pixelH;
        int x, y;
        double canvasX, canvasY;
    };
    const Case cases[] = {
        {"default window, centre", 1280, 720, 1280, 720, 640, 360, 960, 540},
        {"default window, corner", 1280, 720, 1280, 720, 1280, 720, 1920, 1080},
        {"square window: bars above and below", 1000, 1000, 1000, 1000, 500, 500, 960, 540},
        {"on the top bar", 1000, 1000, 1000, 1000, 500, 0, 960, -420},
        {"wide window: bars left and right", 2000, 720, 2000, 720, 360, 0, 0, 0},
        {"on the left bar", 2000, 720, 2000, 720, 0, 360, -540, 540},
        {"high-density screen", 640, 360, 1280, 720, 320, 90, 960, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventTranslator t;
        t.setSizes(c.windowW, c.windowH, c.pixelW, c.pixelH);
        expectAt(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y)), Kind::MouseDown, c.canvasX, c.canvasY);
        expectAt(t.translate(mouseMotion(c.x, c.y)), Kind::MouseMove, c.canvasX, c.canvasY);
    }
}

// A finger reports fractions of the window; it lands on the touch screen at its own position.
TEST(EventTranslator, FingerGoesToTheTouchScreenAtItsOwnPosition) {
    EventTranslator t;
    t.setSizes(1280, 720, 1280, 720);
    // A quarter of 1280 is 320 and half of 720 is 360; divided by the scale 2/3 they give (480,
    // 540). These fractions are exact as floats, so the tolerance of 1e-9 holds.
    expectAt(t.translate(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f)), Kind::TouchDown, 480, 540);
    expectAt(t.translate(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)), Kind::TouchMove, 960, 540);
    expectAt(t.translate(finger(SDL_FINGERUP, 7, 0.5f, 0.75f)), Kind::TouchUp, 960, 810);
}

// SDL also reports every tap as a mouse click; passing both on would make one tap two presses.
TEST(EventTranslator, OneTapIsOnePress) {
    EventTranslator t;
    t.setSizes(1280, 720, 1280, 720);
    // Five events for one tap, with SDL's mouse copies carrying SDL_TOUCH_MOUSEID. Only the two
    // finger events may come through.
    const SDL_Event tap[] = {
        finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        mouseMotion(640, 360, SDL_TOUCH_MOUSEID),
        mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID),
    };
    int presses = 0, releases = 0, others = 0;
    for (const SDL_Event& e : tap) {
        const auto r = t.translate(e);
        if (!r.input) continue;
        if (r.input->isPress()) ++presses;
        else if (r.input->isRelease()) ++releases;
        else ++others;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // Catches the derived mouse motion, which would otherwise pass as a stray move.
    EXPECT_EQ(others, 0);
}

// The reverse of the tap case: the real mouse event already makes the press, so the finger copy,
// known by its device id, must give no input.
TEST(EventTranslator, DropsTouchesThatSdlMakesUpFromTheMouse) {
    EventTranslator t;
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).input);
}

// The touch screen has one pointer: a second finger neither presses nor moves it, and once the
// first lifts a new finger takes over.
TEST(EventTranslator, FollowsOnlyTheFirstFingerUntilItLifts) {
    EventTranslator t;
    t.setSizes(100, 100, 100, 100);
    ASSERT_TRUE(t.translate(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)).input);
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)).input);
    EXPECT_FALSE(t.translate(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)).input);
    // The second finger's lift must not release the pointer that the first still holds down.
    EXPECT_FALSE(t.translate(finger(SDL_FINGERUP, 2, 0.8f, 0.8f)).input);
    ASSERT_TRUE(t.translate(finger(SDL_FINGERUP, 1, 0.1f, 0.1f)).input);
    // Being ignored earlier leaves no mark on finger 2: a new touch with the same id is accepted
    // once the pointer is free.
    const auto next = t.translate(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    ASSERT_TRUE(next.input);
    EXPECT_EQ(next.input->kind, Kind::TouchDown);
}

TEST(EventTranslator, OnlyTheLeftMouseButtonPresses) {
    EventTranslator t;
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)).input);
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_LEFT)).input);
}

// F11 and Alt+Enter belong to the window: they toggle fullscreen once per press and never reach
// the game, where Enter would also confirm a menu.
TEST(EventTranslator, FullscreenKeysToggleTheWindowOnly) {
    // Repeats and releases expect no command, but must still give no input, or the game would see
    // half of a key press it never got.
    struct Case {
        const char* what;
        SDL_Event event;
        WindowCommand command;
    };
    const Case cases[] = {
        {"F11", key(SDL_KEYDOWN, SDLK_F11), WindowCommand::ToggleFullscreen},
        {"Alt+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), WindowCommand::ToggleFullscreen},
        {"Alt+keypad Enter", key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT), WindowCommand::ToggleFullscreen},
        {"F11 held", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), WindowCommand::None},
        {"F11 released", key(SDL_KEYUP, SDLK_F11), WindowCommand::None},
        {"Alt+Enter released", key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), WindowCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new translator for each case means a release is judged from its own key and modifiers,
        // without any earlier press.
        const auto r = EventTranslator().translate(c.event);
        EXPECT_EQ(r.command, c.command);
        EXPECT_FALSE(r.input);
    }
}

TEST(EventTranslator, KeysReachTheGameOncePerPressByName) {
    EventTranslator t;
    const auto down = t.translate(key(SDL_KEYDOWN, SDLK_RETURN));
    ASSERT_TRUE(down.input);
    EXPECT_EQ(down.input->kind, Kind::KeyDown);
    EXPECT_EQ(down.input->key, "return");
    EXPECT_FALSE(t.translate(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 1)).input);
    const auto up = t.translate(key(SDL_KEYUP, SDLK_RETURN));
    ASSERT_TRUE(up.input);
    EXPECT_EQ(up.input->kind, Kind::KeyUp);
    // A key the engine has no name for yields no input at all, not one with an empty name.
    EXPECT_FALSE(t.translate(key(SDL_KEYDOWN, SDLK_CAPSLOCK)).input);
}

// Several keys may share a name: keypad Enter is "return" like the main one, and Android's back
// button acts as "escape". An empty name marks a key the game doesn't use.
TEST(EventTranslator, NamesKeysAsTheEngineDoes) {
    const std::pair<SDL_Keycode, const char*> names[] = {
        {SDLK_a, "a"},         {SDLK_z, "z"},         {SDLK_0, "0"},          {SDLK_9, "9"},
        {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_KP_ENTER, "return"}, {SDLK_LEFT, "left"},
        {SDLK_F12, "f12"},     {SDLK_AC_BACK, "escape"}, {SDLK_LSHIFT, ""},
    };
    for (auto [sym, name] : names) EXPECT_EQ(EventTranslator::keyName(sym), name) << name;
}

TEST(EventTranslator, WindowEventsBecomeWindowCommands) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    // SDL sends SIZE_CHANGED for size changes made by the program as well as by the user, while
    // SDL_WINDOWEVENT_RESIZED covers only outside ones.
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    EventTranslator t;
    EXPECT_EQ(t.translate(quit).command, WindowCommand::Quit);
    EXPECT_EQ(t.translate(resized).command, WindowCommand::Resized);
    EXPECT_EQ(t.translate(reset).command, WindowCommand::DeviceReset);
}
