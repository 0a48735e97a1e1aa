// The commands of a scenario line (all but `expect`, whose checks are in ScenarioChecks.cpp):
// one row each in the table at the end, with the handler that carries it out.
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/WholeFile.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/Canvas.h"
#include "platform/headless/ScenarioDataFolder.h"
#include "platform/headless/ScenarioLanguage.h"
#include "platform/headless/ScenarioLimits.h"
#include "platform/headless/ScenarioSession.h"
#include "platform/headless/SceneQuery.h"

namespace headless {
namespace {

using engine::Value;
using Kind = engine::InputEvent::Kind;

// A name is tried first; only an unquoted word that names no scene is read as a build index, so
// "2" in quotes can only be a name. The log is emptied after the load, so lines captured before or
// during loading are out of reach of the checks that follow.
void scene(ScenarioSession& s, const Args& args) {
    engine::Engine& engine = s.engine();
    int index = engine.sceneIndex(args[0].text);
    // A word that is no integer becomes -1 and so ends in the same range check as an unknown name.
    if (index < 0 && !args[0].quoted) index = number<int>(args[0].text).value_or(-1);
    if (index < 0 || index >= int(engine.buildList().size()))
        throw CommandError("no scene " + args[0].text + " in the build list");
    engine.loadSceneNow(index);
    s.log().clear();
}

// Reseeds the running engine at once, overriding any seed the options gave when the session was
// made.
void seed(ScenarioSession& s, const Args& args) {
    auto n = number<std::uint64_t>(args[0].text);
    if (!n) throw CommandError("seed needs a whole number, not " + args[0].text);
    s.seed(*n);
}

// Zero is accepted and runs nothing. The upper limit is 60 * 60 * 60 = 216000 frames, one hour at
// 60 frames a second.
void frames(ScenarioSession& s, const Args& args) {
    auto n = number<int>(args[0].text);
    if (!n || *n < 0 || *n > kMaxFrames)
        throw CommandError("frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + args[0].text);
    s.frames(*n);
}

// A quoted number stays a string in literal(), so it fails isNumber() and is refused like any
// other word. Both ends of the range are allowed.
void timescale(ScenarioSession& s, const Args& args) {
    const Value v = literal(args[0]);
    if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() > kMaxTimeScale)
        throw CommandError("timescale needs a number from 0 to " + engine::numberText(kMaxTimeScale));
    s.engine().clock().setTimeScale(v.asNumber());
}

// The end time is fixed once, before the first frame, and whole frames run until the clock reaches
// it. The real time spent is therefore rounded up: with frames of 1/60 s, 0.02 s takes two frames.
void advance(ScenarioSession& s, const Args& args) {
    const Value v = literal(args[0]);
    if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() > kMaxAdvanceSeconds)
        throw CommandError("advance needs a number of seconds from 0 to " + engine::numberText(kMaxAdvanceSeconds));
    // Sixtieths of a second do not add up exactly in binary. Without the small tolerance, a sum
    // that lands a hair below the target, such as 0.49999999999 for 0.5, would cost one frame too
    // many.
    const double until = s.engine().clock().realTime() + v.asNumber();
    while (s.engine().clock().realTime() < until - 1e-9) s.frames(1);
}

/// A press in one frame and its release in the next, at AT; a mouse press moves the pointer
/// there first, so buttons see the hover as they do for a player.
void press(ScenarioSession& s, bool touch, engine::Vec2 at) {
    engine::Input& input = s.engine().input();
    if (!touch) input.queue({Kind::MouseMove, at, ""});
    // Queued after the move, so both events reach the same frame with the pointer already in
    // place.
    input.queue({touch ? Kind::TouchDown : Kind::MouseDown, at, ""});
    s.frames(1);
    input.queue({touch ? Kind::TouchUp : Kind::MouseUp, at, ""});
    // A press always costs two frames of game time, which matters to a scenario that counts frames
    // around it.
    s.frames(1);
}

// The template flag makes two plain functions, which the table can hold as function pointers. The
// centre is worked out before any frame runs, so an object that moves during the press is still
// released at the old point.
template <bool touch> void pressTarget(ScenarioSession& s, const Args& args) {
    press(s, touch, SceneQuery(s.engine()).target(args[0].text).object->screenRect().centre());
}

// Reached when two words follow the name; with one word, pickRow chooses the TARGET form instead.
template <bool touch> void pressPoint(ScenarioSession& s, const Args& args) {
    const Value x = literal(args[0]), y = literal(args[1]);
    if (!x.isNumber() || !y.isNumber()) throw CommandError("a point is two numbers X Y");
    press(s, touch, {x.asNumber(), y.asNumber()});
}

// The name is checked before anything is queued, so an unknown key runs no frame. A known one
// takes two frames, with the press and the release in separate ones.
void key(ScenarioSession& s, const Args& args) {
    if (!engine::isBindableKey(args[0].text)) throw CommandError("unknown key " + args[0].text);
    s.engine().input().queue({Kind::KeyDown, {}, args[0].text});
    s.frames(1);
    s.engine().input().queue({Kind::KeyUp, {}, args[0].text});
    s.frames(1);
}

// Sets the value without running a frame, so a later command such as `frames` has to let the game
// act on it. The list of known names is built only for the error message.
void axis(ScenarioSession& s, const Args& args) {
    if (!engine::isNamedAxis(args[0].text)) {
        std::string axes;
        for (std::string_view name : engine::kNamedAxes) axes += std::string(axes.empty() ? "" : ", ") + std::string(name);
        throw CommandError("unknown axis " + args[0].text + " (known: " + axes + ")");
    }
    const Value v = literal(args[1]);
    if (!v.isNumber() || v.asNumber() < -1 || v.asNumber() > 1) throw CommandError("axis needs a number from -1 to 1");
    s.engine().input().setAxis(args[0].text, v.asNumber());
}

// The form lets through one or two words; without the second, the operation receives a null Value.
void call(ScenarioSession& s, const Args& args) {
    SceneQuery(s.engine()).call(args[0].text, args.size() == 2 ? literal(args[1]) : Value());
}

// The way the value is written decides its type: 3 is an integer, 3.0 a decimal, "3" a string and
// none a null. A bad literal throws before anything is written.
void set(ScenarioSession& s, const Args& args) { SceneQuery(s.engine()).write(args[0].text, literal(args[1])); }

// A name that entry() refuses throws engine::Error, which passes this handler by and is reported
// by the runner; only failures of the write itself are reworded here.
void file(ScenarioSession& s, const Args& args) {
    if (!args[1].quoted) throw CommandError("the text of a file is a \"string\"");
    try {
        engine::writeWholeFile(s.data().entry(args[0].text), args[1].text);
    } catch (const engine::FileError& e) {
        throw CommandError("the file " + args[0].text + " " + e.what()); // "... cannot be written: why"
    }
}

// A folder that already exists is no error to create_directory, so repeating the command succeeds.
void folder(ScenarioSession& s, const Args& args) {
    std::error_code ec;
    std::filesystem::create_directory(s.data().entry(args[0].text), ec);
    if (ec) throw CommandError("cannot make the folder " + args[0].text + ": " + ec.message());
}

// The word `log` has already been checked against the row by fitsForm, so the arguments need no
// look here.
void clearLog(ScenarioSession& s, const Args&) { s.log().clear(); }

// An extension: the language the labels are drawn in (`expect drawn` reads them).
void language(ScenarioSession& s, const Args& args) {
    if (!s.engine().setLanguage(args[0].text)) throw CommandError("the game speaks no language " + args[0].text);
}

// Serves both forms, so there are either one or three words here. Without a size, the picture has
// the size of the canvas.
void screenshot(ScenarioSession& s, const Args& args) {
    if (!s.options().screenshot) throw CommandError("screenshot needs the SDL renderer, which this build of the runner lacks");
    // An extension: a size, to see the game as a window of that size shows it.
    int width = int(engine::Canvas::kWidth), height = int(engine::Canvas::kHeight);
    if (args.size() == 3) {
        const auto w = number<int>(args[1].text), h = number<int>(args[2].text);
        if (!w || !h) throw CommandError("a screenshot's size is two whole numbers WIDTH HEIGHT");
        width = *w;
        height = *h;
    }
    std::string error;
    if (!s.options().screenshot(s.engine(), args[0].text, width, height, error)) throw CommandError("screenshot failed: " + error);
}

// Rows that share a name must differ in the number of words they take, because pickRow returns the
// first that fits: `click` with one word is a TARGET, with two a point. Only a word made wholly of
// small letters is matched literally, so `log` is, while `es|en` accepts one word of any text and
// leaves the decision to the handler. The order here is also the order of the help text.
const CommandRow kCommands[] = {
    {"scene", "NAME", "load a scene of the build list by name or build index", scene},
    {"seed", "N", "seed every random source from N", seed},
    {"frames", "N", "run N frames of 1/60 s", frames},
    {"timescale", "VALUE", "set the time scale, from 0 to 100", timescale},
    {"advance", "SECONDS", "run frames until SECONDS of real time have passed", advance},
    {"click", "TARGET", "press and release the mouse at TARGET's centre", pressTarget<false>},
    {"click", "X Y", "press and release the mouse at (X, Y) on the 1920x1080 canvas", pressPoint<false>},
    {"touch", "TARGET", "touch and let go at TARGET's centre", pressTarget<true>},
    {"touch", "X Y", "touch and let go at (X, Y)", pressPoint<true>},
    {"key", "NAME", "press and release a key", key},
    {"axis", "NAME VALUE", "hold a named axis at VALUE, from -1 to 1", axis},
    {"call", "REF.OP [ARG]", "run a registered operation", call},
    {"set", "REF.FIELD VALUE", "write a registered field", set},
    {"file", "NAME \"TEXT\"", "write TEXT as the file NAME in the data folder", file},
    {"folder", "NAME", "make a folder NAME in the data folder", folder},
    {"clear", "log", "forget the log lines seen so far", clearLog},
    {"language", "es|en", "draw the labels in Spanish or English from now on", language},
    {"screenshot", "FILE", "write the current frame as PNG", screenshot},
    {"screenshot", "FILE WIDTH HEIGHT", "the same, as a window of WIDTH x HEIGHT shows it", screenshot},
};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const CommandRow> commandRows() { return kCommands; }

} // namespace headless
