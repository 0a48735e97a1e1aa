/*
 * Feeds hand-made device events to input action sets and checks what their actions report, from
 * the JSON text through dispatch to the started, performed and canceled events. A Journal
 * subscribes to an action and turns its events into lines that a test compares as a sequence.
 * Actions start disabled, so a test enables a set, map or action before it expects to hear
 * anything. Other tests give malformed text or unsuitable files and compare the whole error
 * message, and the last ones cover binding masks and device lists.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ContentFolder.h"
#include "engine/assets/Assets.h"
#include "engine/input/ActionDispatcher.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionError.h"
#include "engine/input/InputActionSet.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// Both maps have a Menu, on different keys, so a test can tell the bare name from "UI/Menu".
// Bindings appear as plain paths and as objects, and ids and types are left out in places, so the
// optional parts are exercised too.
const char* kSet = R"({"name": "Test", "maps": [
  {"name": "Player", "id": "map-1", "actions": [
    {"name": "Walk", "type": "Button", "id": "walk-1",
     "bindings": [{"path": "<Mouse>/leftButton", "id": "b-1"}, "<Touchscreen>/Press"]},
    {"name": "Menu", "type": "Button", "bindings": ["<Keyboard>/escape"]}]},
  {"name": "UI", "actions": [
    {"name": "Confirm", "bindings": ["<Keyboard>/return", "<Keyboard>/space"]},
    {"name": "Menu", "bindings": ["<Keyboard>/m"]}]}
]})";

// Builds pointer events of the kind passed in, releases included; the position defaults to the
// origin and the key stays empty.
InputEvent down(Kind kind, Vec2 at = {}) { return {kind, at, ""}; }
InputEvent keyDown(const std::string& key) { return {Kind::KeyDown, {}, key}; }
InputEvent keyUp(const std::string& key) { return {Kind::KeyUp, {}, key}; }

/// Writes every event of an action as "phase control", so a test reads the whole sequence.
class Journal {
public:
    // The handlers capture this and are not unsubscribed, so a journal must stay where it was
    // built and outlive the events its action still raises.
    explicit Journal(InputAction& action) {
        for (auto [phase, word] : {std::pair{InputActionPhase::Started, "started"},
                                   {InputActionPhase::Performed, "performed"},
                                   {InputActionPhase::Canceled, "canceled"}}) {
            action.event(phase).subscribe([this, word, phase](const InputActionContext& c) {
                EXPECT_EQ(c.phase, phase);
                // A cancel that no control caused, such as one from disable(), carries an empty
                // control and is written as the bare word "canceled".
                lines.push_back(std::string(word) + (c.control.empty() ? "" : " " + c.control));
                // Positions are kept only where the event has one, so this list need not match
                // lines index for index.
                if (c.position) positions.push_back(*c.position);
            });
        }
    }
    std::vector<std::string> lines;
    std::vector<Vec2> positions;
};

using Lines = std::vector<std::string>;

class InputActions : public ::testing::Test {
protected:
    InputAction& action(const char* name) { return set.findAction(name); }
    // GoogleTest builds a new fixture for each test, so presses and subscriptions do not carry
    // over. The second argument is the name that opens the set's error messages.
    InputActionSet set{kSet, "test.json"};
};

TEST_F(InputActions, AButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    set.enable();
    Journal walk(action("Walk"));
    set.dispatch({down(Kind::MouseDown, {10, 20})});
    EXPECT_TRUE(action("Walk").isPressed());
    set.dispatch({down(Kind::MouseUp, {30, 40})});
    EXPECT_EQ(walk.lines, (Lines{"started <Mouse>/leftButton", "performed <Mouse>/leftButton", "canceled <Mouse>/leftButton"}));
    // The press point appears twice because one press raises both started and performed; the
    // cancel carries the point of the release.
    EXPECT_EQ(walk.positions, (std::vector<Vec2>{{10, 20}, {10, 20}, {30, 40}}));
    EXPECT_FALSE(action("Walk").isPressed());
}

TEST_F(InputActions, SeveralBindingsPerformOncePerPressWhicheverIsPressed) {
    set.enable();
    Journal walk(action("Walk"));
    Journal confirm(action("UI/Confirm"));
    // Mouse and touch held together are one press; it ends with the last release.
    set.dispatch({down(Kind::MouseDown), down(Kind::TouchDown), down(Kind::MouseUp)});
    // The touch raised no second start, and the mouse release no cancel, because the touch still
    // holds the action.
    EXPECT_EQ(walk.lines, (Lines{"started <Mouse>/leftButton", "performed <Mouse>/leftButton"}));
    // The first release here ends the shared press, so its cancel names the touchscreen although
    // the mouse started it. The next two events are a full press of their own.
    set.dispatch({down(Kind::TouchUp), down(Kind::TouchDown), down(Kind::TouchUp)});
    EXPECT_EQ(walk.lines, (Lines{"started <Mouse>/leftButton", "performed <Mouse>/leftButton",
                                 "canceled <Touchscreen>/Press", "started <Touchscreen>/Press",
                                 "performed <Touchscreen>/Press", "canceled <Touchscreen>/Press"}));
    // A repeated key-down of a held key is no new press; a release of an unheld one is nothing.
    set.dispatch({keyUp("space"), keyDown("return"), keyDown("return"), keyDown("space"), keyUp("return"), keyUp("space")});
    // Return starts the press and space, the last key to come up, ends it, so the two lines name
    // different controls.
    EXPECT_EQ(confirm.lines, (Lines{"started <Keyboard>/return", "performed <Keyboard>/return", "canceled <Keyboard>/space"}));
}

TEST(ControlPaths, KeyboardPathsMatchTheKeysInputNames) {
    // Each pair is a binding path and the key name that events carry. Case does not matter in the
    // device or the key, and some keys have a second spelling: "enter" is "return", "digit1" is
    // "1" and "leftArrow" is "left".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<Keyboard>/space", "space"},   {"<Keyboard>/escape", "escape"}, {"<Keyboard>/return", "return"},
        {"<Keyboard>/enter", "return"},  {"<Keyboard>/A", "a"},           {"<keyboard>/z", "z"},
        {"<Keyboard>/7", "7"},           {"<Keyboard>/digit1", "1"},      {"<Keyboard>/leftArrow", "left"},
        {"<Keyboard>/right", "right"},   {"<Keyboard>/upArrow", "up"},    {"<Keyboard>/down", "down"},
    };
    for (auto [path, key] : cases) {
        SCOPED_TRACE(path);
        InputActionSet set(std::string(R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [")") + path +
                               R"("]}]}]})",
                           "keys.json");
        set.enable();
        int performed = 0;
        set.findAction("A").performed.subscribe([&](const InputActionContext&) { ++performed; });
        // Another key and the mouse come first, to show that the binding is not simply matching
        // any press.
        set.dispatch({keyDown("q"), keyUp("q"), down(Kind::MouseDown), down(Kind::MouseUp)});
        EXPECT_EQ(performed, 0);
        set.dispatch({keyDown(key), keyUp(key)});
        EXPECT_EQ(performed, 1);
    }
}

TEST_F(InputActions, ActionsStartDisabledAndSwitchPerActionAndPerMap) {
    Journal walk(action("Walk"));
    Journal menu(action("Player/Menu"));
    set.dispatch({down(Kind::MouseDown), down(Kind::MouseUp)});
    EXPECT_TRUE(walk.lines.empty());

    // One enabled action is enough for its map to count as enabled, yet the sibling Menu stays
    // deaf: the escape below writes no line.
    action("Walk").enable();
    EXPECT_TRUE(set.findMap("Player").enabled());
    set.dispatch({down(Kind::MouseDown), keyDown("escape")});
    EXPECT_EQ(walk.lines.size(), 2u);
    EXPECT_TRUE(menu.lines.empty());

    // Disabling a held action cancels it at once; its release then says nothing.
    set.findMap("Player").disable();
    set.dispatch({down(Kind::MouseUp), keyUp("escape")});
    EXPECT_EQ(walk.lines.back(), "canceled");
    // Started and performed from the press plus the cancel from disable() make three; the later
    // mouse release added none.
    EXPECT_EQ(walk.lines.size(), 3u);
    EXPECT_FALSE(set.findMap("Player").enabled());

    set.findMap("Player").enable();
    EXPECT_FALSE(set.findMap("UI").enabled());
    // Both keys belong to an action called Menu, but only the Player map is enabled, so the m key
    // leaves UI/Menu unpressed.
    set.dispatch({keyDown("escape"), keyDown("m")});
    EXPECT_EQ(menu.lines, (Lines{"started <Keyboard>/escape", "performed <Keyboard>/escape"}));
    EXPECT_FALSE(set.findAction("UI/Menu").isPressed());
}

// A lookup accepts a bare name, a "Map/Action" pair or an id. Addresses are compared, so each form
// has to lead to the same object and not to an equal copy.
TEST_F(InputActions, LookupsByNameMapAndIdentifier) {
    EXPECT_EQ(&set.findAction("Menu"), &set.findMap("Player").findAction("Menu")); // the first map that has one
    EXPECT_EQ(&set.findAction("UI/Menu").map(), &set.findMap("UI"));
    EXPECT_EQ(&set.findAction("walk-1"), &set.findAction("Walk"));
    EXPECT_EQ(&set.findMap("map-1"), &set.findMap("Player"));
    EXPECT_EQ(set.name(), "Test");
    EXPECT_EQ(set.actions().size(), 4u);
    EXPECT_TRUE(set.contains(action("Walk")));
    // Membership goes by identity: a second set read from the same text has its own Walk, which
    // the first does not contain.
    InputActionSet other(kSet, "other.json");
    EXPECT_FALSE(set.contains(other.findAction("Walk")));
    // The Named lookups return null for an unknown name, where the find ones throw.
    EXPECT_EQ(set.actionNamed("Jump"), nullptr);
    EXPECT_EQ(set.mapNamed("Jump"), nullptr);
}

TEST_F(InputActions, UnknownNamesAreErrorsThatNameThem) {
    // Each lookup is wrapped in a function so that it throws inside the try below and not while
    // the table is built. "UI/Walk" fails although Player has a Walk, because the part before the
    // slash limits the search to that map.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { set.findMap("Gameplay"); }, "test.json: no action map \"Gameplay\""},
        {[&] { set.findAction("Jump"); }, "test.json: no action \"Jump\""},
        {[&] { set.findAction("UI/Walk"); }, "test.json: no action \"Walk\" in map UI"},
        {[&] { set.findAction("Gameplay/Walk"); }, "test.json: no action map \"Gameplay\""},
    };
    for (auto& [lookup, message] : cases) {
        try {
            lookup();
            // Without this a lookup that returned normally would let the case pass unnoticed.
            ADD_FAILURE() << "no error for " << message;
        } catch (const InputActionError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// Each text has one fault, and the message gives the set's name, the place and the reason. A map
// or action is named once its name is known and numbered from 0 until then, as in "map 0" for a
// map without a name.
TEST(InputActionFiles, ABadSetIsOneMessageSayingWhereAndWhy) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{\"maps\": [\n  {\"name\": \"M\",,}]}", "bad.json: JSON syntax error at line 2, column 16"},
        {R"([])", "bad.json: expected {\"maps\": [...]}"},
        {R"({"maps": [], "schemes": []})", "bad.json: unknown key \"schemes\""},
        {R"({"maps": [{"actions": []}]})", "bad.json: map 0: every map needs a \"name\" string"},
        {R"({"maps": [{"name": "M"}, {"name": "M"}]})", "bad.json: two maps named M"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A/B"}]}]})",
         "bad.json: map M: action 0: the name \"A/B\" cannot hold \"/\""},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "A"}]}]})", "bad.json: map M: two actions named A"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Value"}]}]})",
         "bad.json: map M: action A: unknown type \"Value\" (only \"Button\" is supported)"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": ["<Mouse>/middleButton"]}]}]})",
         "bad.json: map M: action A: unknown control path \"<Mouse>/middleButton\""},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": ["<Keyboard>/enter", "<Keyboard>/return"]}]}]})",
         "bad.json: map M: action A: the control <Keyboard>/return is bound twice"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [{"path": "<Keyboard>/a", "group": "x"}]}]}]})",
         "bad.json: map M: action A: unknown key \"group\""},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [7]}]}]})",
         "bad.json: map M: action A: \"bindings\" must be a list of control paths or {\"path\": ..., \"id\": ..., \"groups\": ...}"},
        {R"({"maps": [{"name": "M", "id": 3}]})", "bad.json: map M: \"id\" must be a string"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "expectedControlType": "Axis"}]}]})",
         "bad.json: map M: action A: \"expectedControlType\" must be \"Button\""},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "interactions": "Hold"}]}]})",
         "bad.json: map M: action A: \"interactions\" must be empty (none are supported)"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "initialStateCheck": true}]}]})",
         "bad.json: map M: action A: \"initialStateCheck\" must be false"},
        {R"({"controlSchemes": [{"name": "Touch"}], "maps": []})", "bad.json: \"controlSchemes\" must be a list of names"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [{"path": "<Keyboard>/a", "groups": 1}]}]}]})",
         "bad.json: map M: action A: \"groups\" must be a string"},
    };
    for (auto [text, message] : cases) {
        try {
            InputActionSet set(text, "bad.json");
            ADD_FAILURE() << "no error for " << text;
        } catch (const InputActionError& e) {
            // The string makes this compare text; two const char* values would be compared as
            // pointers.
            EXPECT_EQ(e.what(), std::string(message));
        }
    }
}

// Builds a JSON list that repeats one element: a count of 2 with "x" gives "[x, x]", and 0 gives
// "[]".
std::string listOf(std::size_t count, const std::string& element) {
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) list += (i ? ", " : "") + element;
    return list + "]";
}

// Sets from a mod or a damaged download: refused in one line with the place, never a crash.
TEST(InputActionFiles, HostileSetsAreRefusedWithTheirPlace) {
    std::string nestedMaps = "{}";
    // Each pass adds an object and a list, two levels, behind a 10-character prefix. After 32
    // prefixes, 64 levels are open and 320 characters used, so the 65th level opens at column 321,
    // as the message says.
    for (int i = 0; i < 10000; ++i) nestedMaps = R"({"maps": [)" + nestedMaps + "]}";
    std::string manyMaps = R"({"maps": [)";
    // The <= makes one map more than the limit. The names M0, M1 and so on differ, so the count is
    // the only fault.
    for (std::size_t i = 0; i <= InputActionSet::kMaxMaps; ++i) manyMaps += (i ? ", " : "") + std::string(R"({"name": "M)") + std::to_string(i) + "\"}";
    manyMaps += "]}";
    // The lists of actions and bindings repeat one element, so the count must be checked before
    // duplicates for these messages to appear. In the bracket case the object is level 1 and the
    // first bracket, at column 10, is level 2, which puts level 65 at column 73. The number 1e400
    // is beyond the range of a double.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"maps": )" + std::string(30000, '[') + std::string(30000, ']') + "}",
         "bad.json: line 1, column 73: nested deeper than 64 levels"},
        {nestedMaps, "bad.json: line 1, column 321: nested deeper than 64 levels"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "id": 1e400}]}]})",
         "bad.json: line 1, column 57: maps[0].actions[0].id: the number 1e400 is out of range"},
        {manyMaps, "bad.json: at most 64 maps, not 65"},
        {R"({"maps": [{"name": "M", "actions": )" + listOf(InputActionSet::kMaxActions + 1, R"({"name": "A"})") + "}]}",
         "bad.json: map M: at most 256 actions, not 257"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": )" +
             listOf(InputActionSet::kMaxBindings + 1, "\"<Keyboard>/a\"") + "}]}]}",
         "bad.json: map M: action A: at most 32 bindings, not 33"},
        {R"({"controlSchemes": )" + listOf(InputActionSet::kMaxControlSchemes + 1, "\"Pad\"") + R"(, "maps": []})",
         "bad.json: at most 64 control schemes, not 65"},
        {R"({"maps": [{"name": ""}]})", "bad.json: map 0: every map needs a \"name\" string"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "name": "B"}]}]})",
         "bad.json: line 1, column 51: maps[0].actions[0]: the key \"name\" is given twice"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputActionSet set(text, "bad.json");
            // Some of these texts run to tens of thousands of characters, so only the start is
            // printed.
            ADD_FAILURE() << "no error for " << text.substr(0, 80);
        } catch (const InputActionError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(InputActionFiles, OnlyARegularFileOfBoundedSizeIsRead) {
    enginetest::ContentFolder folder;
    // This also creates the input folder, which mkfifo needs because it makes no parent folders.
    std::filesystem::create_directories(folder.path() + "/input/Folder.json");
    const std::string fifo = folder.path() + "/input/Pipe.json";
    // Opening a pipe to read normally waits for a writer, so the loader has to look at the file's
    // type first or this test would hang. /dev/zero is the similar case of a file that never ends.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit; the spaces would be no valid set either, but the size is what must
    // be reported.
    folder.write("input/Huge.json", std::string(InputActionAsset::kMaxBytes + 1, ' '));
    const std::pair<std::string, std::string> cases[] = {
        {folder.path() + "/input/Folder.json", "input/T.json: is a directory, not a file"},
        {fifo, "input/T.json: is not a regular file"},
        {"/dev/zero", "input/T.json: is not a regular file"},
        {folder.path() + "/input/Huge.json", "input/T.json: is larger than 1048576 bytes"},
    };
    for (const auto& [path, message] : cases) {
        try {
            // The messages carry the second argument, so the real path on disk does not show in
            // them.
            InputActionAsset::load(path, "input/T.json");
            ADD_FAILURE() << "loaded " << path;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST_F(InputActions, HandlersMaySubscribeAndUnsubscribeWhileTheEventIsRaised) {
    set.enable();
    ActionEvent& performed = action("Walk").performed;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference: a handler's own id is known
    // only after subscribe returns. Zero in added means that the extra handler has not been
    // subscribed yet.
    ActionEvent::Subscription self = 0, later = 0, added = 0;
    self = performed.subscribe([&](const InputActionContext&) {
        calls.push_back("self");
        performed.unsubscribe(self);
    });
    performed.subscribe([&](const InputActionContext&) {
        calls.push_back("remover");
        // On the second raise this id is already gone, and unsubscribing it again must do no harm.
        performed.unsubscribe(later);
        if (!added) added = performed.subscribe([&](const InputActionContext&) { calls.push_back("added"); });
    });
    later = performed.subscribe([&](const InputActionContext&) { calls.push_back("later"); });

    set.dispatch({down(Kind::MouseDown), down(Kind::MouseUp)});
    // Removed before its turn: not called; added during the raise: from the next raise on.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    set.dispatch({down(Kind::MouseDown), down(Kind::MouseUp)});
    // In the second press "self" is gone, "remover" runs again and "added" has its first turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover", "remover", "added"}));
    EXPECT_FALSE(performed.unsubscribe(self));
    EXPECT_TRUE(action("Walk").unsubscribe(added)); // the action finds it in whichever event holds it
    // Only the "remover" handler is left: the other three have been taken out.
    EXPECT_EQ(performed.subscriberCount(), 1u);
}

TEST_F(InputActions, AStartedHandlerThatDisablesTheActionStopsThePerform) {
    set.enable();
    Journal walk(action("Walk"));
    // The journal subscribed first, so it writes "started" before this handler disables the
    // action. The cancel is raised from inside the started event, and performed must not follow
    // it.
    action("Walk").started.subscribe([&](const InputActionContext&) { action("Walk").disable(); });
    set.dispatch({down(Kind::TouchDown)});
    EXPECT_EQ(walk.lines, (Lines{"started <Touchscreen>/Press", "canceled"}));
}

TEST(ActionDispatchers, ASetHearsDevicesOnlyWhileHeldAndLeavingCancelsIt) {
    // Declared first and so destroyed last: the set called first is still added when the test ends
    // and goes before the dispatcher does.
    ActionDispatcher dispatcher;
    // Held by pointer so that a handler further down can destroy the set in the middle of a
    // dispatch.
    auto set = std::make_unique<InputActionSet>(kSet, "test.json");
    set->enable();
    Journal walk(set->findAction("Walk"));
    dispatcher.add(*set);
    dispatcher.add(*set);
    dispatcher.dispatch({down(Kind::MouseDown)});
    EXPECT_EQ(walk.lines.size(), 2u); // added twice, heard once
    // Leaving with the mouse still down cancels the press, which is the third line; the events
    // after it add nothing.
    dispatcher.remove(*set);
    EXPECT_EQ(walk.lines.back(), "canceled");
    dispatcher.dispatch({down(Kind::MouseUp), down(Kind::MouseDown)});
    EXPECT_EQ(walk.lines.size(), 3u);
    EXPECT_FALSE(dispatcher.contains(*set));

    // A handler that destroys a set which has yet to hear the same event leaves nothing dangling.
    InputActionSet first(kSet, "first.json");
    first.enable();
    // This set is added ahead of the other, so its handler runs while the dispatcher still has the
    // doomed set to visit for the same key-down.
    first.findAction("Menu").performed.subscribe([&](const InputActionContext&) { set.reset(); });
    dispatcher.add(first);
    dispatcher.add(*set);
    dispatcher.dispatch({keyDown("escape"), keyUp("escape")});
    EXPECT_EQ(set, nullptr);
    // The key-up was heard too, so the dispatch carried on to its end after the other set was
    // gone.
    EXPECT_FALSE(first.findAction("Menu").isPressed());
}

} // namespace

namespace {

// The button settings that a set's text may spell out, and bindings in groups.
const char* kGrouped = R"({"name": "Grouped", "controlSchemes": ["Desktop", "Phone"], "maps": [
  {"name": "Player", "actions": [
    {"name": "Walk", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "",
     "initialStateCheck": false, "bindings": [{"path": "<Mouse>/leftButton", "id": "m", "groups": "Desktop"},
                                              {"path": "<Touchscreen>/Press", "id": "t", "groups": "Phone;Tablet"}]},
    {"name": "Menu", "bindings": [{"path": "<Keyboard>/escape", "id": "k", "groups": "Desktop"}]}]}]})";

TEST(InputBindings, TheSetListsItsBindingsAndSchemesAndFindsTheFirstThatFitsAMask) {
    InputActionSet set(kGrouped, "grouped.json");
    EXPECT_EQ(set.controlSchemes(), (std::vector<std::string>{"Desktop", "Phone"}));
    std::vector<std::string> seen;
    // Bindings are listed in the order of the text, action by action, and each one knows the name
    // of its action.
    for (InputBinding* b : set.bindings()) seen.push_back(b->action + " " + b->path + " " + b->id);
    EXPECT_EQ(seen, (std::vector<std::string>{"Walk <Mouse>/leftButton m", "Walk <Touchscreen>/Press t", "Menu <Keyboard>/escape k"}));

    struct Case {
        InputBinding mask;
        // Counts through the bindings of the whole set, so Menu's only binding is 2 and not 0. It
        // is -1, with a null action, when nothing fits.
        int index;
        const char* action;
    };
    // The mask's fields are path, id, groups and action, and an empty field fits anything, so the
    // empty mask finds binding 0. "Tablet" fits the touch binding because its groups,
    // "Phone;Tablet", are split at the semicolon. "Desktop" alone would stop at the mouse; adding
    // "Menu" moves the match on to binding 2.
    const std::vector<Case> cases = {
        {{"<keyboard>/ESC", "", "", ""}, 2, "Menu"}, // the same control however it is written
        {{"", "t", "", ""}, 1, "Walk"},
        {{"", "", "Tablet", ""}, 1, "Walk"},
        {{"", "", "Desktop", "Menu"}, 2, "Menu"},
        {{"", "", "", ""}, 0, "Walk"},
        {{"", "", "Console", ""}, -1, nullptr},
    };
    for (const auto& c : cases) {
        InputAction* action = nullptr;
        EXPECT_EQ(set.findBinding(c.mask, action), c.index) << c.mask.path << c.mask.id << c.mask.groups;
        // The word "none" stands in for a null action on both sides, so a miss is compared without
        // following a null pointer.
        EXPECT_EQ(action ? action->name() : "none", c.action ? c.action : "none");
    }
}

TEST(InputBindings, AMaskOrADeviceListNarrowsWhatTheSetHearsAndCancelsWhatIsHeld) {
    InputActionSet set(kGrouped, "grouped.json");
    set.enable();
    InputAction& walk = set.findAction("Walk");
    Journal journal(walk);
    set.dispatch({down(Kind::MouseDown)});
    // The mouse is still down here. Its binding drops out of the mask, so the press is canceled at
    // once and no control is named.
    set.setBindingMask(InputBinding{"", "", "Phone", ""});
    EXPECT_EQ(journal.lines, (Lines{"started <Mouse>/leftButton", "performed <Mouse>/leftButton", "canceled"}));
    journal.lines.clear();
    set.dispatch({down(Kind::MouseUp), down(Kind::MouseDown), down(Kind::MouseUp), keyDown("escape")});
    EXPECT_TRUE(journal.lines.empty()) << "the mouse is out of the mask";
    EXPECT_FALSE(set.findAction("Menu").isPressed()) << "so is the desktop's escape";
    set.dispatch({down(Kind::TouchDown), down(Kind::TouchUp)});
    EXPECT_EQ(journal.lines.size(), 3u);

    // The mask is lifted first, so that from here on only the device list narrows what is heard.
    set.setBindingMask(std::nullopt);
    set.setDevices(std::vector<std::string>{"keyboard"});
    journal.lines.clear();
    set.dispatch({down(Kind::TouchDown), down(Kind::TouchUp), keyDown("escape")});
    EXPECT_TRUE(journal.lines.empty());
    // Escape already went down under the mask and was not released. It was not heard then, so this
    // second key-down still counts as a new press.
    EXPECT_TRUE(set.findAction("Menu").isPressed());
    set.setDevices(std::nullopt);
    set.dispatch({down(Kind::MouseDown)});
    // Started and performed only, since the mouse is not released.
    EXPECT_EQ(journal.lines.size(), 2u) << "every device again";
}

} // namespace
