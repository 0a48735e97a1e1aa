/*
 * Builds an input set from JSON text compiled into the program and keeps raw pointers into it. The
 * constructor parses the text, builds the set, then looks up the map and its actions by name, so a
 * name edited in the text must be edited in those lookups too. The set owns what the pointers
 * refer to, so they are valid only until Dispose destroys it. Receivers are attached through
 * PlayerActions, which works on these same pointers and on this wrapper's list and subscription
 * map.
 */
#include "game/input/InputActions.h"

#include "engine/core/BoundedJson.h"

#include "engine/input/InputActionError.h"
#include "engine/scene/Describe.h"

namespace game {

NOVELA_REGISTER_RECORD(InputActions)

const char* const InputActions::kJson = R"({
    "name": "InputActions",
    "controlSchemes": [],
    "maps": [
        {
            "name": "Player",
            "id": "1e366448-e947-46bd-9ff3-2c89c3c83a75",
            "actions": [
                {
                    "name": "Walk",
                    "type": "Button",
                    "id": "23cd35a7-c35a-4626-af0a-c26c7a7096d9",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false,
                    "bindings": [
                        {"path": "<Mouse>/leftButton", "id": "79a0e9ba-2c10-4b99-9d3a-b3ccb6f1c094", "groups": ""},
                        {"path": "<Touchscreen>/Press", "id": "710e0cd7-fb9b-438d-8584-ed40ae8d1a80", "groups": ""}
                    ]
                },
                {
                    "name": "Menu",
                    "type": "Button",
                    "id": "0f203bb0-fd72-45fc-9e38-e16941e1cde0",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false,
                    "bindings": [
                        {"path": "<Keyboard>/escape", "id": "c9ca7735-cc7b-46b7-9d97-9c0753a5f01b", "groups": ""}
                    ]
                }
            ]
        }
    ]
})";

InputActions::InputActions() {
    // Every mover of every scene load makes one; the text never changes, so it is parsed once
    // and only read after that.
    static const engine::BoundedJson::Json parsed = engine::BoundedJson::parse(kJson);
    // The set has to exist before the lookups below, which return references into it; their
    // addresses are kept without owning anything.
    asset_ = std::make_unique<engine::InputActionSet>(parsed, "InputActions");
    m_Player = &asset_->findMap("Player");
    m_Player_Walk = &m_Player->findAction("Walk");
    m_Player_Menu = &m_Player->findAction("Menu");
    // Kept as a member so that begin() and end() give iterators into one and the same vector;
    // GetEnumerator returns a new vector on each call, and iterators from two calls would not
    // match.
    actionList_ = asset_->actions();
}

engine::InputAction* InputActions::FindAction(const std::string& actionNameOrId, bool throwIfNotFound) const {
    // findAction returns a reference and throws when nothing fits, while actionNamed returns a
    // pointer that may be null, so the flag picks the way a miss is reported.
    if (throwIfNotFound) return &asset_->findAction(actionNameOrId);
    return asset_->actionNamed(actionNameOrId);
}

void InputActions::Dispose() {
    // Everything that refers to the set's contents goes first and the set itself last, so no
    // member is left pointing at a destroyed map or action.
    subscriptions_.clear();
    m_PlayerActionsCallbackInterfaces.clear();
    actionList_.clear();
    m_Player = nullptr;
    m_Player_Walk = nullptr;
    m_Player_Menu = nullptr;
    asset_.reset();
}

void InputActions::describe(engine::Describe<InputActions>& d) {
    d.property("asset", &InputActions::asset)
        .readOnly("m_Player", &InputActions::m_Player)
        .readOnly("m_PlayerActionsCallbackInterfaces", &InputActions::m_PlayerActionsCallbackInterfaces)
        .readOnly("m_Player_Walk", &InputActions::m_Player_Walk)
        .readOnly("m_Player_Menu", &InputActions::m_Player_Menu)
        .property("bindingMask", &InputActions::bindingMask, &InputActions::setBindingMask)
        .property("devices", &InputActions::devices, &InputActions::setDevices)
        .property("controlSchemes", &InputActions::controlSchemes)
        .property("bindings", &InputActions::bindings)
        .property("Player", &InputActions::playerView);
    d.op("Enable", &InputActions::Enable).op("Disable", &InputActions::Disable).op("Dispose", &InputActions::Dispose);
}

} // namespace game
