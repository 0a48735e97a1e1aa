/*
 * Drives the input wrapper with made-up device events and checks what reaches its receivers.
 * Events go into the wrapper's asset, pass the enabled state, the device list and the binding
 * mask, and come out as OnWalk or OnMenu calls, which a Receiver writes into a journal. A test
 * therefore adds callbacks, enables the map, dispatches events and compares journals line by line.
 * The rest covers the fixed names and identifiers, the rules of the callback list, and the
 * separation of two wrappers.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionError.h"
#include "game/input/InputActions.h"

namespace {

using engine::InputActionPhase;
using engine::InputEvent;
using game::InputActions;
using Kind = InputEvent::Kind;
using Lines = std::vector<std::string>;

// Mouse and touch events carry no control name; key events need one, such as "escape", to say
// which key moved.
InputEvent press(Kind kind) { return {kind, {}, ""}; }
InputEvent key(Kind kind, const char* name) { return {kind, {}, name}; }

// A receiver that writes down every call as "NAME OnWalk phase".
class Receiver : public game::IPlayerActions {
public:
    // The journal is held by reference so that two receivers can write into one list in the order
    // of the calls. It must outlive them.
    Receiver(std::string name, Lines& journal) : name_(std::move(name)), journal_(journal) {}
    void OnWalk(const engine::InputActionContext& c) override { note("OnWalk", c); }
    void OnMenu(const engine::InputActionContext& c) override { note("OnMenu", c); }

private:
    void note(const char* what, const engine::InputActionContext& c) {
        // Indexed by the number of the phase, so the texts must keep the enum's order: 0 started,
        // 1 performed, 2 canceled.
        static const char* phases[] = {"started", "performed", "canceled"};
        journal_.push_back(name_ + " " + what + " " + phases[int(c.phase)]);
    }
    std::string name_;
    Lines& journal_;
};

// A press and a release of the mouse, then of Escape.
void clickAndEscape(InputActions& input) {
    // Each press has its release in the same dispatch, so an enabled map reports three phases for
    // each button and nothing stays held for the next call.
    input.asset()->dispatch({press(Kind::MouseDown), press(Kind::MouseUp), key(Kind::KeyDown, "escape"), key(Kind::KeyUp, "escape")});
}

TEST(InputActions, HoldsOneMapWithTwoButtonsAndThreeBindingsWithTheirIdentifiers) {
    InputActions input;
    EXPECT_EQ(input.asset()->name(), "InputActions");
    ASSERT_EQ(input.asset()->maps().size(), 1u);
    EXPECT_EQ(input.m_Player->name(), "Player");
    EXPECT_EQ(input.m_Player->id(), "1e366448-e947-46bd-9ff3-2c89c3c83a75");
    Lines actions;
    // Name and identifier are joined into one string per entry, so a single comparison checks both
    // along with the order.
    for (engine::InputAction* a : input.GetEnumerator()) actions.push_back(a->name() + " " + a->id());
    EXPECT_EQ(actions, (Lines{"Walk 23cd35a7-c35a-4626-af0a-c26c7a7096d9", "Menu 0f203bb0-fd72-45fc-9e38-e16941e1cde0"}));
    Lines bindings;
    for (engine::InputBinding* b : input.bindings()) bindings.push_back(b->path + " " + b->action + " " + b->id);
    EXPECT_EQ(bindings, (Lines{"<Mouse>/leftButton Walk 79a0e9ba-2c10-4b99-9d3a-b3ccb6f1c094",
                               "<Touchscreen>/Press Walk 710e0cd7-fb9b-438d-8584-ed40ae8d1a80",
                               "<Keyboard>/escape Menu c9ca7735-cc7b-46b7-9d97-9c0753a5f01b"}));
    EXPECT_TRUE(input.controlSchemes().empty());
    // Compares addresses: Player() must hand out the very objects the fields point to, not copies.
    EXPECT_EQ(input.m_Player_Walk, &input.Player().Walk());
    EXPECT_EQ(input.m_Player_Menu, &input.Player().Menu());
    EXPECT_EQ(&input.Player().Get(), input.m_Player);
}

// Adding a receiver does not switch anything on, so the first round of events leaves the journal
// empty. After Enable, mouse, Escape and touch give three lines each, nine in all, and touch
// arrives as OnWalk just like the mouse.
TEST(InputActions, TheWrapperEnablesNothingAndAnEnabledMapHearsMouseTouchAndEscape) {
    InputActions input;
    Lines journal;
    Receiver a("a", journal);
    input.Player().AddCallbacks(&a);
    clickAndEscape(input);
    EXPECT_TRUE(journal.empty()) << "every action starts off";
    EXPECT_FALSE(input.Player().enabled());

    input.Player().Enable();
    clickAndEscape(input);
    input.asset()->dispatch({press(Kind::TouchDown), press(Kind::TouchUp)});
    EXPECT_EQ(journal, (Lines{"a OnWalk started", "a OnWalk performed", "a OnWalk canceled", "a OnMenu started",
                              "a OnMenu performed", "a OnMenu canceled", "a OnWalk started", "a OnWalk performed",
                              "a OnWalk canceled"}));
}

struct CallbackCase {
    const char* what;
    // A plain function pointer, which the capture-free lambdas of the table convert to. The
    // PlayerActions value is passed by copy but acts on the wrapper it came from, which is why the
    // test can read the result from the wrapper's own list.
    void (*arrange)(game::PlayerActions player, game::IPlayerActions* a, game::IPlayerActions* b);
    Lines listed;
    Lines calls;
};

// A receiver listed twice would hear each phase twice, so the journal checks the single add as
// well as the list does. SetCallbacks replaces the whole list: after a and b were added, setting
// null leaves it empty, and setting a receiver already listed keeps it once.
TEST(InputActions, CallbacksAreAddedOnceRemovedOnlyWhenListedAndSetAlone) {
    const Lines aHearsAll = {"a OnWalk started", "a OnWalk performed", "a OnWalk canceled",
                             "a OnMenu started", "a OnMenu performed", "a OnMenu canceled"};
    const Lines bHearsAll = {"b OnWalk started", "b OnWalk performed", "b OnWalk canceled",
                             "b OnMenu started", "b OnMenu performed", "b OnMenu canceled"};
    const std::vector<CallbackCase> cases = {
        {"added twice", [](auto p, auto a, auto) { p.AddCallbacks(a); p.AddCallbacks(a); }, {"a"}, aHearsAll},
        {"null added", [](auto p, auto, auto) { p.AddCallbacks(nullptr); }, {}, {}},
        {"removing one never added", [](auto p, auto a, auto b) { p.AddCallbacks(a); p.RemoveCallbacks(b); }, {"a"}, aHearsAll},
        {"removed", [](auto p, auto a, auto) { p.AddCallbacks(a); p.RemoveCallbacks(a); }, {}, {}},
        {"set after an add", [](auto p, auto a, auto b) { p.AddCallbacks(a); p.SetCallbacks(b); }, {"b"}, bHearsAll},
        {"set to null", [](auto p, auto a, auto b) { p.AddCallbacks(a); p.AddCallbacks(b); p.SetCallbacks(nullptr); }, {}, {}},
        {"set to one already listed", [](auto p, auto a, auto) { p.AddCallbacks(a); p.SetCallbacks(a); }, {"a"}, aHearsAll},
    };
    for (const auto& c : cases) {
        // A new wrapper and journal for each case keep receivers from one row out of the next.
        InputActions input;
        input.Player().Enable();
        Lines journal;
        Receiver a("a", journal), b("b", journal);
        c.arrange(input.Player(), &a, &b);
        Lines listed;
        for (auto* r : input.m_PlayerActionsCallbackInterfaces) listed.push_back(r == &a ? "a" : "b");
        EXPECT_EQ(listed, c.listed) << c.what;
        clickAndEscape(input);
        EXPECT_EQ(journal, c.calls) << c.what;
    }
}

TEST(InputActions, TwoWrappersShareNothing) {
    InputActions one, two;
    Lines journal;
    Receiver a("a", journal);
    one.Player().AddCallbacks(&a);
    one.Player().Enable();
    EXPECT_FALSE(two.Player().enabled());
    EXPECT_TRUE(two.m_PlayerActionsCallbackInterfaces.empty());
    EXPECT_TRUE(one.Contains(*one.m_Player_Walk));
    // Both wrappers hold a Walk action with the same identifier, so Contains must tell them apart
    // by object.
    EXPECT_FALSE(one.Contains(*two.m_Player_Walk));
    two.Player().Enable();
    clickAndEscape(two);
    EXPECT_TRUE(journal.empty());
}

TEST(InputActions, PassesTheSetsOwnQuestionsAndSettingsThrough) {
    InputActions input;
    EXPECT_EQ(input.FindAction("Player/Menu"), input.m_Player_Menu);
    EXPECT_EQ(input.FindAction("23cd35a7-c35a-4626-af0a-c26c7a7096d9"), input.m_Player_Walk) << "by identifier";
    EXPECT_EQ(input.FindAction("Jump"), nullptr);
    EXPECT_THROW(input.FindAction("Jump", true), engine::InputActionError);
    engine::InputAction* found = nullptr;
    // The path is matched without regard to case: the binding itself is spelled "/Press". The
    // result 1 is the place of the touch binding, after the mouse binding at 0, and the action
    // comes back through found.
    EXPECT_EQ(input.FindBinding({"<Touchscreen>/press", "", "", ""}, found), 1);
    EXPECT_EQ(found, input.m_Player_Walk);

    Lines journal;
    Receiver a("a", journal);
    input.Player().AddCallbacks(&a);
    input.Enable();
    input.setDevices(std::vector<std::string>{"Keyboard"});
    clickAndEscape(input);
    EXPECT_EQ(journal.size(), 3u) << "only Escape is heard";
    // Lifts the device limit first; with the keyboard alone, the touch events below would not be
    // heard whatever the mask says.
    input.setDevices(std::nullopt);
    input.setBindingMask(engine::InputBinding{"", "710e0cd7-fb9b-438d-8584-ed40ae8d1a80", "", ""});
    journal.clear();
    clickAndEscape(input);
    // No release follows, so the expected journal stops at performed. The mouse click and Escape
    // sent just before must leave no lines.
    input.asset()->dispatch({press(Kind::TouchDown)});
    EXPECT_EQ(journal, (Lines{"a OnWalk started", "a OnWalk performed"})) << "only the touch binding is heard";
    input.Disable();
    EXPECT_FALSE(input.m_Player_Walk->enabled());

    // Disposal comes last because asset() is null afterwards, so nothing more can be dispatched
    // through it.
    input.Dispose();
    EXPECT_EQ(input.asset(), nullptr);
    EXPECT_TRUE(input.m_PlayerActionsCallbackInterfaces.empty());
}

} // namespace
