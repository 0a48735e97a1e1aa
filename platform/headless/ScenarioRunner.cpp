/*
 * Plays a scenario script line by line against a headless engine and counts which expectations
 * hold. runFile builds a new data folder, engine and log capture, then hands each tokenized line
 * to runLine, which steps frames, queues input, changes the scene through a SceneQuery or passes
 * the line to expect. An expectation that can be judged ends in check, which counts a pass or
 * prints a failure; a command that cannot run throws an engine::Error, which runFile prints and
 * counts. runLine and its helpers use the current file's engine, folder and log, so they may run
 * only after runFile has built them.
 */
#include "platform/headless/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "engine/camera/WorldPosition.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/WholeFile.h"
#include "engine/input/KeyNames.h"
#include "engine/registry/Registry.h"
#include "engine/scene/ValueText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/headless/ScenarioDataFolder.h"
#include "platform/headless/SceneQuery.h"

namespace headless {

using engine::Value;

namespace {

// Seconds of time handed to the engine per frame, however long the machine really takes over it.
constexpr double kFrame = 1.0 / 60;

/// A command that cannot run; printed as FILE:LINE: error: WHY.
struct CommandError : engine::Error {
    using engine::Error::Error;
};

// Reads the whole text as one number or gives nothing: "", "12x", "+5" and a value too large for T
// all fail, because from_chars must succeed and also stop exactly at the end.
template <class T> std::optional<T> number(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The integer reading comes before the decimal one, so 3 stays an integer and 3.0 becomes a
// double. A whole number that does not fit 64 bits, such as 9223372036854775808, fails the first
// and is taken as a double.
Value literal(const Token& t) {
    if (t.quoted) return t.text;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    if (t.text == "none") return {};
    if (auto i = number<std::int64_t>(t.text)) return *i;
    // "nan" and "inf" read as doubles, but no field, argument or duration means either.
    if (auto d = number<double>(t.text); d && std::isfinite(*d)) return *d;
    throw CommandError("bad value " + t.text + " (an integer, a decimal number, true, false or a \"string\")");
}

// Stricter than literal: a quoted "true" is a string and is refused, as are 1 and 0.
bool flag(const Token& t) {
    if (!t.quoted && t.text == "true") return true;
    if (!t.quoted && t.text == "false") return false;
    throw CommandError("expected true or false, found " + t.text);
}

// The count leaves out the command word, but for expect it includes the word after it: "expect
// shown TARGET true" has three.
void need(const std::vector<Token>& args, size_t count, const char* usage) {
    if (args.size() != count) throw CommandError(std::string("usage: ") + usage);
}

/// Compares a field's value with the expected one; nothing when they cannot be compared.
std::optional<bool> compare(const Value& found, const std::string& op, const Value& expected) {
    // Shared by integers, doubles and strings. An operator it does not know, such as ~= between
    // two strings, gives nothing, which the callers turn into an error and not into a failed
    // expectation.
    auto order = [&](auto a, auto b) -> std::optional<bool> {
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        if (op == ">=") return a >= b;
        return std::nullopt;
    };
    if (found.isNumber() && expected.isNumber()) {
        if (op == "~=") {
            const double a = found.asNumber(), b = expected.asNumber();
            // The tolerance grows with the larger magnitude: near 1000000 it is 0.001, so
            // 1000000.0005 still matches. Near zero it shrinks to almost nothing, so 0 matches
            // only 0. The a == b test also lets equal infinities match, whose difference is not a
            // number.
            return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
        }
        // Two integers are compared as integers, because large ones would lose digits as doubles;
        // a mixed pair is compared as doubles.
        if (found.isInt() && expected.isInt()) return order(found.asInt(), expected.asInt());
        return order(found.asNumber(), expected.asNumber());
    }
    if (found.isString() && expected.isString()) return order(found.asString(), expected.asString());
    if (found.isBool() && expected.isBool() && (op == "==" || op == "!="))
        return (found.asBool() == expected.asBool()) == (op == "==");
    if ((op == "==" || op == "!=") && (expected.isNull() || expected.isString()) &&
        (found.isNull() || found.isObject() || found.isComponent())) {
        // A reference compares with none, or with a path its object matches.
        const engine::SceneObject* o = found.isObject()       ? found.asObject()
                                       : found.isComponent() ? (found.asComponent() ? &found.asComponent()->object() : nullptr)
                                                             : nullptr;
        // With a path expected, a reference that holds nothing is not the same: == is then false
        // and != is true.
        const bool same = expected.isNull() ? o == nullptr : (o && o->matches(expected.asString()));
        return same == (op == "==");
    }
    return std::nullopt;
}

// Puts the quotes back but not the escapes, and one space between tokens, so a message can differ
// in spacing from the line in the file.
std::string joined(const std::vector<Token>& tokens, size_t from) {
    std::string s;
    for (size_t i = from; i < tokens.size(); ++i) s += (i > from ? " " : "") + (tokens[i].quoted ? "\"" + tokens[i].text + "\"" : tokens[i].text);
    return s;
}

} // namespace

// Only a reference to the stream is kept, so it must outlive the runner.
ScenarioRunner::ScenarioRunner(ScenarioOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

// Defined here and not in the header, where the engine, log capture and data folder are only
// declared; unique_ptr needs their full types to delete them.
ScenarioRunner::~ScenarioRunner() = default;

bool ScenarioRunner::runFile(const std::string& path) {
    file_ = path;
    line_ = 0;
    std::istringstream in;
    try {
        in.str(engine::readWholeFile(path, kMaxFileBytes));
    } catch (const engine::FileError& e) {
        out_ << path << ":0: error: " << e.what() << "\n";
        ++failed_;
        return false;
    }
    // Each file starts from a fresh engine and an empty data folder, with the seed of the
    // command line (or the process's).
    log_.reset();
    // The old engine goes before its folder. The old folder must also be gone before the new one
    // is made: assigning over it would put the new folder in force first, and the old one's
    // destructor would then put the earlier folder back over it.
    engine_.reset();
    data_.reset();
    // Seeding again for each file, before its engine is built, keeps a file's random numbers from
    // depending on the files run before it.
    if (options_.seed) engine::Random::seed(*options_.seed);
    try {
        data_ = std::make_unique<ScenarioDataFolder>(options_.dataParent);
        engine_ = std::make_unique<engine::Engine>(options_.contentDir);
    } catch (const std::exception& e) {
        out_ << path << ":0: error: " << e.what() << "\n";
        ++failed_;
        // The file itself could be read, so the result is true; the failure shows only in the
        // count.
        return true;
    }
    log_ = std::make_unique<engine::LogCapture>();
    std::string text;
    while (std::getline(in, text)) {
        ++line_;
        const size_t first = text.find_first_not_of(" \t\r");
        // Only a '#' that comes first makes a comment; later in a line it belongs to a token, as
        // in PATH#TYPE. Skipping blank lines here also means that a tokenized line has at least
        // one token, on which runLine relies.
        if (first == std::string::npos || text[first] == '#') continue;
        std::string error;
        auto tokens = tokenize(text, error);
        try {
            if (!tokens) throw CommandError(error);
            runLine(*tokens);
        } catch (const engine::Error& e) {
            // The error ends this line only. The next one runs on whatever state the engine is in
            // by then.
            out_ << file_ << ":" << line_ << ": error: " << e.what() << "\n";
            ++failed_;
        }
    }
    return true;
}

// The counts are not reset between files, so the line covers all files this runner has run.
void ScenarioRunner::printSummary() const { out_ << passed_ << " passed, " << failed_ << " failed\n"; }

void ScenarioRunner::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->frame(kFrame);
        if (options_.afterFrame) options_.afterFrame(*engine_);
    }
}

// The only place that raises passed_, and only expect calls it: a plain command that succeeds
// counts as nothing. A failed check does not throw, so the scenario goes on.
void ScenarioRunner::check(bool ok, const std::string& expected, const std::string& found) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << file_ << ":" << line_ << ": expected " << expected << ", found " << found << "\n";
}

// Needs at least one token. The command word is compared by its text alone, so quotes around it
// make no difference.
void ScenarioRunner::runLine(const std::vector<Token>& tokens) {
    const std::string& command = tokens[0].text;
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    SceneQuery query(*engine_);

    if (command == "scene") {
        need(args, 1, "scene NAME");
        int index = engine_->sceneIndex(args[0].text);
        // The name is tried first, and only a bare number then serves as a position in the build
        // list: scene 1 can mean the second scene, while scene "1" can only be a name.
        if (index < 0 && !args[0].quoted) index = number<int>(args[0].text).value_or(-1);
        if (index < 0 || index >= int(engine_->buildList().size())) throw CommandError("no scene " + args[0].text + " in the build list");
        engine_->loadSceneNow(index);
        // Cleared after the load, so lines logged while the scene loads do not count for later
        // expectations.
        log_->clear();
    } else if (command == "seed") {
        need(args, 1, "seed N");
        // Read as unsigned, so a negative seed is refused and not wrapped round to a large one.
        auto n = number<std::uint64_t>(args[0].text);
        if (!n) throw CommandError("seed needs a whole number, not " + args[0].text);
        engine::Random::seed(*n);
    } else if (command == "frames") {
        need(args, 1, "frames N");
        auto n = number<int>(args[0].text);
        // The number must be whole: 2.5 leaves ".5" unread and is refused. Zero is allowed and
        // runs nothing.
        if (!n || *n < 0 || *n > kMaxFrames)
            throw CommandError("frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + args[0].text);
        frames(*n);
    } else if (command == "timescale") {
        need(args, 1, "timescale VALUE");
        const Value v = literal(args[0]);
        // Zero is allowed and freezes game time. A quoted number is a string here and is refused.
        if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() > kMaxTimeScale)
            throw CommandError("timescale needs a number from 0 to " + engine::numberText(kMaxTimeScale));
        engine_->clock().setTimeScale(v.asNumber());
    } else if (command == "advance") {
        need(args, 1, "advance SECONDS");
        const Value v = literal(args[0]);
        if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() > kMaxAdvanceSeconds)
            throw CommandError("advance needs a number of seconds from 0 to " + engine::numberText(kMaxAdvanceSeconds));
        // The slack of 1e-9 absorbs rounding. If the clock gains 1/60 s a frame, advance 0.5 takes
        // 30 frames; without the slack, a sum landing a hair below the target would cost one more.
        // A length between two frames is rounded up to the next.
        const double until = engine_->clock().realTime() + v.asNumber();
        while (engine_->clock().realTime() < until - 1e-9) frames(1);
    } else if (command == "click" || command == "touch") {
        pointer(command == "touch", args);
    } else if (command == "key") {
        need(args, 1, "key NAME");
        if (!engine::isBindableKey(args[0].text)) throw CommandError("unknown key " + args[0].text);
        // Press and release are queued a frame apart, so the game runs one frame with the key down
        // before it sees it go up. The command takes two frames in all.
        engine_->input().queue({engine::InputEvent::Kind::KeyDown, {}, args[0].text});
        frames(1);
        engine_->input().queue({engine::InputEvent::Kind::KeyUp, {}, args[0].text});
        frames(1);
    } else if (command == "axis") {
        need(args, 2, "axis NAME VALUE");
        const Value v = literal(args[1]);
        if (!v.isNumber()) throw CommandError("axis needs a number from -1 to 1");
        // A value out of range is pulled to the nearest end, so 3 sets 1. No frame runs here; a
        // later command has to run one before the game can act on it.
        engine_->input().setAxis(args[0].text, std::clamp(v.asNumber(), -1.0, 1.0));
    } else if (command == "call") {
        if (args.size() != 1 && args.size() != 2) throw CommandError("usage: call REF.OP [ARG]");
        // With no ARG a null value is passed, the same as for the word none; SceneQuery::call
        // refuses it when the operation takes an argument.
        query.call(args[0].text, args.size() == 2 ? literal(args[1]) : Value());
    } else if (command == "set") {
        need(args, 2, "set REF.FIELD VALUE");
        query.write(args[0].text, literal(args[1]));
    } else if (command == "expect") {
        expect(args);
    } else if (command == "clear") {
        if (args.size() != 1 || args[0].text != "log") throw CommandError("usage: clear log");
        log_->clear();
    } else if (command == "file" || command == "folder") {
        dataEntry(command, args);
    } else if (command == "screenshot") {
        need(args, 1, "screenshot FILE");
        if (!options_.screenshot) throw CommandError("screenshot needs the SDL renderer, which this build of the runner lacks");
        std::string error;
        if (!options_.screenshot(*engine_, args[0].text, error)) throw CommandError("screenshot failed: " + error);
    } else {
        throw CommandError("unknown command " + command);
    }
}

// The search goes on behind the inserted path. Starting again at the same place would never end if
// the path itself held the mark.
std::string ScenarioRunner::withDataFolder(std::string line) const {
    static const std::string mark = "{data}";
    for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + data_->path().size()))
        line.replace(at, mark.size(), data_->path());
    return line;
}

void ScenarioRunner::dataEntry(const std::string& command, const std::vector<Token>& args) {
    if (command == "folder") {
        need(args, 1, "folder NAME");
        std::error_code ec;
        // A folder that is already there is no error for create_directory, so naming it twice does
        // no harm. The parent must exist, and entry allows just one plain name, so folders cannot
        // be nested.
        std::filesystem::create_directory(data_->entry(args[0].text), ec);
        if (ec) throw CommandError("cannot make the folder " + args[0].text + ": " + ec.message());
        return;
    }
    need(args, 2, "file NAME \"TEXT\"");
    // The quotes are required, so file a.txt 3 is refused while file a.txt "3" writes the digit.
    if (!args[1].quoted) throw CommandError("the text of a file is a \"string\"");
    try {
        engine::writeWholeFile(data_->entry(args[0].text), args[1].text);
    } catch (const engine::FileError& e) {
        throw CommandError("the file " + args[0].text + " " + e.what()); // "... cannot be written: why"
    }
}

// Presses and releases at one point, each followed by a frame, so a click or touch takes two
// frames.
void ScenarioRunner::pointer(bool touch, const std::vector<Token>& args) {
    engine::Vec2 at;
    if (args.size() == 1) {
        SceneQuery query(*engine_);
        // The centre is worked out once, before the press, so the release lands on the same spot
        // even if the object moves or vanishes in the frame between.
        at = query.target(args[0].text).object->screenRect().centre();
    } else if (args.size() == 2) {
        const Value x = literal(args[0]), y = literal(args[1]);
        if (!x.isNumber() || !y.isNumber()) throw CommandError("a point is two numbers X Y");
        at = {x.asNumber(), y.asNumber()};
    } else {
        throw CommandError(touch ? "usage: touch TARGET or touch X Y" : "usage: click TARGET or click X Y");
    }
    using Kind = engine::InputEvent::Kind;
    // The mouse is moved to the point first, in the same frame as the press; a touch has no
    // pointer to move beforehand.
    if (!touch) engine_->input().queue({Kind::MouseMove, at, ""});
    engine_->input().queue({touch ? Kind::TouchDown : Kind::MouseDown, at, ""});
    frames(1);
    engine_->input().queue({touch ? Kind::TouchUp : Kind::MouseUp, at, ""});
    frames(1);
}

// The first word picks a kind of expectation, each with its own return; any other first word is
// taken as REF.FIELD and reaches the comparison at the end.
void ScenarioRunner::expect(const std::vector<Token>& args) {
    if (args.empty()) throw CommandError("usage: expect WHAT ...");
    SceneQuery query(*engine_);
    const std::string& what = args[0].text;
    const std::string said = joined(args, 0);

    auto boolOf = [&](const char* usage, auto read) {
        need(args, 3, usage);
        // The wanted value is read before the target is looked up, so a misspelt true or false is
        // reported even when the target is missing too.
        const bool wanted = flag(args[2]);
        const bool found = read(query.target(args[1].text));
        check(found == wanted, said, found ? "true" : "false");
    };

    if (args[0].quoted) {
        // Never a keyword: falls through to the field comparison below.
    } else if (what == "shown") {
        return boolOf("expect shown TARGET true|false", [](const Target& t) { return t.object->shownSelf(); });
    } else if (what == "visible") {
        return boolOf("expect visible TARGET true|false", [](const Target& t) { return t.object->visible(); });
    } else if (what == "interactable") {
        return boolOf("expect interactable TARGET true|false", [&](const Target& t) {
            // A target reached through a component reference is used directly when it is a Button.
            // For a plain path the component is null, the cast gives null, and the button is
            // searched for from the object downwards.
            auto* b = dynamic_cast<engine::Button*>(t.component);
            if (!b) b = t.object->getComponentInChildren<engine::Button>(true);
            if (!b) throw QueryError("no button at " + args[1].text);
            return b->interactable;
        });
    } else if (what == "text") {
        need(args, 3, "expect text TARGET \"TEXT\"");
        const Target t = query.target(args[1].text);
        // Found in the same way as the button above. The label must then equal the expected text
        // in full, not just contain it.
        auto* label = dynamic_cast<engine::Text*>(t.component);
        if (!label) label = t.object->getComponentInChildren<engine::Text>(true);
        if (!label) throw QueryError("no text label at " + args[1].text);
        return check(label->text == args[2].text, said, "\"" + label->text + "\"");
    } else if (what == "state") {
        need(args, 3, "expect state TARGET \"NAME\"");
        const Target t = query.target(args[1].text);
        // Looked up by its registered name and not by a C++ type. If no such type is registered,
        // the message is the same as for an object that lacks the component.
        const engine::TypeInfo* animator = engine::Registry::find("Animator");
        engine::Component* c = animator ? t.object->componentOfType(*animator) : nullptr;
        if (!c) throw QueryError("no animation controller at " + args[1].text);
        const Value state = animator->field("currentState")->get(animator->self(c));
        return check(state.isString() && state.asString() == args[2].text, said, engine::valueText(state));
    } else if (what == "scene") {
        need(args, 2, "expect scene NAME");
        const std::string active = engine_->sceneName(engine_->activeSceneIndex());
        return check(active == args[1].text, said, active.empty() ? "no scene" : active);
    } else if (what == "timescale") {
        // An extension: the time scale outlives scene loads, and a start frozen by it shows nowhere else.
        need(args, 3, "expect timescale OP VALUE");
        const double scale = engine_->clock().timeScale();
        auto ok = compare(Value(scale), args[1].text, literal(args[2]));
        if (!ok) throw CommandError("cannot compare the time scale with " + joined(args, 1));
        return check(*ok, said, engine::valueText(Value(scale)));
    } else if (what == "position") {
        // An extension: where a world object stands, for things that move by themselves.
        need(args, 4, "expect position TARGET X Y");
        const Target t = query.target(args[1].text);
        // Refused because a UI rectangle is placed on the screen and not in the world, so a world
        // position would mislead.
        if (t.object->transform().isRect) throw QueryError(args[1].text + " is a UI rectangle, not a world object");
        const Value x = literal(args[2]), y = literal(args[3]);
        if (!x.isNumber() || !y.isNumber()) throw CommandError("expect position needs two numbers");
        const engine::Vec2 at = engine::worldPositionOf(*t.object);
        // Steps of game time add up in floating point; a millionth of a unit is far below a pixel.
        constexpr double kWithin = 1e-6;
        // Each axis is tested alone: for an expected 2, 2.0000005 passes and 2.00001 fails.
        const bool ok = std::abs(at.x - x.asNumber()) <= kWithin && std::abs(at.y - y.asNumber()) <= kWithin;
        return check(ok, said, engine::valueText(Value(at.x)) + " " + engine::valueText(Value(at.y)));
    } else if (what == "quit") {
        need(args, 2, "expect quit true|false");
        const bool found = engine_->quitRequested();
        return check(found == flag(args[1]), said, found ? "true" : "false");
    } else if (what == "log" || what == "nolog") {
        need(args, 2, what == "log" ? "expect log \"LINE\"" : "expect nolog \"LINE\"");
        // The {data} mark is replaced first, since the folder's path is not known when the
        // scenario is written. One match is enough for log; nolog needs none.
        const int count = log_->count(withDataFolder(args[1].text));
        return check(what == "log" ? count > 0 : count == 0, said, std::to_string(count) + " such lines");
    } else if (what == "logstart") {
        // An extension: error lines end with a reason worded by a library, so match their start.
        need(args, 2, "expect logstart \"TEXT\"");
        const int count = log_->countStartingWith(withDataFolder(args[1].text));
        return check(count > 0, said, std::to_string(count) + " such lines");
    } else if (what == "file") {
        need(args, 3, "expect file NAME true|false");
        std::error_code ec;
        // symlink_status looks at the entry itself, so a link to a missing file still counts as
        // there. A lookup that fails sets ec instead of throwing and reads as false.
        const bool found = std::filesystem::exists(std::filesystem::symlink_status(data_->entry(args[1].text), ec));
        return check(found == flag(args[2]), said, found ? "true" : "false");
    } else if (what == "logcount") {
        need(args, 4, "expect logcount \"LINE\" OP N");
        const int count = log_->count(withDataFolder(args[1].text));
        // Goes through compare like a field does, so "expect logcount LINE >= 2" works, and a
        // count set against a string is an error and not a failure.
        auto ok = compare(Value(count), args[2].text, literal(args[3]));
        if (!ok) throw CommandError("cannot compare a count with " + joined(args, 2));
        return check(*ok, said, std::to_string(count));
    }

    need(args, 3, "expect REF.FIELD OP VALUE");
    static const std::set<std::string> ops{"==", "!=", "<", "<=", ">", ">=", "~="};
    // Checked before the field is read, so a mistyped operator is named as such and not reported
    // as two kinds that cannot be compared.
    if (!ops.count(args[1].text)) throw CommandError("unknown comparison " + args[1].text);
    const Value found = query.read(args[0].text);
    const Value expected = literal(args[2]);
    auto ok = compare(found, args[1].text, expected);
    if (!ok) throw CommandError("cannot compare " + found.kindName() + " with " + expected.kindName() + " by " + args[1].text);
    check(*ok, said, engine::valueText(found));
}

} // namespace headless
