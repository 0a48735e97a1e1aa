// The checks after `expect`: one row each in the table at the end, with the handler that reads
// what the check compares. A handler says whether the check held and what it found; a check
// that cannot be made at all (no such object, a bad value) throws.
#include <cmath>
#include <utility>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/camera/WorldPosition.h"
#include "engine/core/Log.h"
#include "engine/registry/Registry.h"
#include "engine/scene/ValueText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/headless/ScenarioDataFolder.h"
#include "platform/headless/ScenarioLanguage.h"
#include "platform/headless/ScenarioSession.h"
#include "platform/headless/SceneQuery.h"

namespace headless {
namespace {

using engine::Value;

Finding truth(bool held, bool found) { return {held, found ? "true" : "false"}; }

/// A true|false check of what TARGET (the first word) shows against the second word.
template <bool (*read)(const Target&, const std::string& target)> Finding flagOf(ScenarioSession& s, const Args& args) {
    const bool wanted = flag(args[1]);
    const bool found = read(SceneQuery(s.engine()).target(args[0].text), args[0].text);
    return truth(found == wanted, found);
}

bool shownSelf(const Target& t, const std::string&) { return t.object->shownSelf(); }
bool visible(const Target& t, const std::string&) { return t.object->visible(); }
bool interactable(const Target& t, const std::string& target) {
    auto* b = dynamic_cast<engine::Button*>(t.component);
    if (!b) b = t.object->getComponentInChildren<engine::Button>(true);
    if (!b) throw QueryError("no button at " + target);
    return b->interactable;
}

Finding field(ScenarioSession& s, const Args& args) {
    static const std::set<std::string> ops{"==", "!=", "<", "<=", ">", ">=", "~="};
    if (!ops.count(args[1].text)) throw CommandError("unknown comparison " + args[1].text);
    const Value found = SceneQuery(s.engine()).read(args[0].text);
    const Value expected = literal(args[2]);
    auto ok = compare(found, args[1].text, expected);
    if (!ok) throw CommandError("cannot compare " + found.kindName() + " with " + expected.kindName() + " by " + args[1].text);
    return {*ok, engine::valueText(found)};
}

const engine::Text& labelAt(ScenarioSession& s, const std::string& target) {
    const Target t = SceneQuery(s.engine()).target(target);
    auto* label = dynamic_cast<engine::Text*>(t.component);
    if (!label) label = t.object->getComponentInChildren<engine::Text>(true);
    if (!label) throw QueryError("no text label at " + target);
    return *label;
}

Finding quotedText(const std::string& found, const std::string& wanted) { return {found == wanted, "\"" + found + "\""}; }

// The text the code wrote, in the words it uses.
Finding text(ScenarioSession& s, const Args& args) { return quotedText(labelAt(s, args[0].text).text, args[1].text); }

// An extension: what the label draws, in the language in force.
Finding drawn(ScenarioSession& s, const Args& args) {
    return quotedText(labelAt(s, args[0].text).shownText(s.engine().language()), args[1].text);
}

Finding state(ScenarioSession& s, const Args& args) {
    const Target t = SceneQuery(s.engine()).target(args[0].text);
    const engine::TypeInfo* animator = engine::Registry::find("Animator");
    engine::Component* c = animator ? t.object->componentOfType(*animator) : nullptr;
    if (!c) throw QueryError("no animation controller at " + args[0].text);
    const Value current = animator->field("currentState")->get(animator->self(c));
    return {current.isString() && current.asString() == args[1].text, engine::valueText(current)};
}

Finding scene(ScenarioSession& s, const Args& args) {
    const std::string active = s.engine().sceneName(s.engine().activeSceneIndex());
    return {active == args[0].text, active.empty() ? "no scene" : active};
}

// An extension: the time scale outlives scene loads, and a start frozen by it shows nowhere else.
Finding timescale(ScenarioSession& s, const Args& args) {
    const double scale = s.engine().clock().timeScale();
    auto ok = compare(Value(scale), args[0].text, literal(args[1]));
    if (!ok) throw CommandError("cannot compare the time scale with " + joined(args, 0));
    return {*ok, engine::valueText(Value(scale))};
}

// An extension: where a world object stands, for things that move by themselves.
Finding position(ScenarioSession& s, const Args& args) {
    const Target t = SceneQuery(s.engine()).target(args[0].text);
    if (std::as_const(*t.object).transform().isRect) throw QueryError(args[0].text + " is a UI rectangle, not a world object");
    const Value x = literal(args[1]), y = literal(args[2]);
    if (!x.isNumber() || !y.isNumber()) throw CommandError("expect position needs two numbers");
    const engine::Vec2 at = engine::worldPositionOf(*t.object);
    // Steps of game time add up in floating point; a millionth of a unit is far below a pixel.
    constexpr double kWithin = 1e-6;
    const bool ok = std::abs(at.x - x.asNumber()) <= kWithin && std::abs(at.y - y.asNumber()) <= kWithin;
    return {ok, engine::valueText(Value(at.x)) + " " + engine::valueText(Value(at.y))};
}

Finding quit(ScenarioSession& s, const Args& args) {
    const bool found = s.engine().quitRequested();
    return truth(found == flag(args[0]), found);
}

int linesEqual(ScenarioSession& s, const Token& line) { return s.log().count(s.withDataFolder(line.text)); }

Finding log(ScenarioSession& s, const Args& args) {
    const int count = linesEqual(s, args[0]);
    return {count > 0, std::to_string(count) + " such lines"};
}

Finding nolog(ScenarioSession& s, const Args& args) {
    const int count = linesEqual(s, args[0]);
    return {count == 0, std::to_string(count) + " such lines"};
}

Finding logcount(ScenarioSession& s, const Args& args) {
    const int count = linesEqual(s, args[0]);
    auto ok = compare(Value(count), args[1].text, literal(args[2]));
    if (!ok) throw CommandError("cannot compare a count with " + joined(args, 1));
    return {*ok, std::to_string(count)};
}

// An extension: error lines end with a reason worded by a library, so match their start.
Finding logstart(ScenarioSession& s, const Args& args) {
    const int count = s.log().countStartingWith(s.withDataFolder(args[0].text));
    return {count > 0, std::to_string(count) + " such lines"};
}

Finding file(ScenarioSession& s, const Args& args) {
    std::error_code ec;
    const bool found = std::filesystem::exists(std::filesystem::symlink_status(s.data().entry(args[0].text), ec));
    return truth(found == flag(args[1]), found);
}

const CheckRow kChecks[] = {
    {"", "REF.FIELD OP VALUE", "compare a registered field: == != < <= > >= ~=", field},
    {"shown", "TARGET true|false", "the object's own shown flag", flagOf<shownSelf>},
    {"visible", "TARGET true|false", "shown, with every parent shown", flagOf<visible>},
    {"text", "TARGET \"TEXT\"", "the text of the label at TARGET", text},
    {"drawn", "TARGET \"TEXT\"", "the text the label at TARGET draws, in the language in force", drawn},
    {"interactable", "TARGET true|false", "the button at TARGET", flagOf<interactable>},
    {"state", "TARGET \"NAME\"", "the state TARGET's animation controller last played", state},
    {"scene", "NAME", "the active scene", scene},
    {"timescale", "OP VALUE", "compare the time scale", timescale},
    {"position", "TARGET X Y", "where a world object stands", position},
    {"quit", "true|false", "whether the game asked to quit", quit},
    {"log", "\"LINE\"", "some log line since the last scene or clear log equals LINE", log},
    {"nolog", "\"LINE\"", "no such log line", nolog},
    {"logcount", "\"LINE\" OP N", "compare how many log lines equal LINE", logcount},
    {"logstart", "\"TEXT\"", "some log line begins with TEXT", logstart},
    {"file", "NAME true|false", "whether anything is at NAME in the data folder", file},
};

} // namespace

std::span<const CheckRow> checkRows() { return kChecks; }

} // namespace headless
