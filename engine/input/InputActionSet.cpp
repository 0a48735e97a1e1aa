/*
 * Builds a set of maps and actions from JSON, then serves lookups and passes device events down to
 * the actions. Construction goes through Reader, which checks each part before it is stored and
 * throws InputActionError at the first problem, so a set either exists whole or not at all.
 * Afterwards an event travels from dispatch() to handle(), then to each map and its actions in
 * declared order. The binding mask and device list are shared state that listensTo() consults;
 * changing either one cancels held actions first.
 */
#include "engine/input/InputActionSet.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/BoundedJson.h"
#include "engine/input/ActionDispatcher.h"
#include "engine/input/InputActionError.h"
#include "engine/scene/Describe.h"

namespace engine {
namespace {

using Json = BoundedJson::Json;

/// Reads the text into the set's maps, failing with the place in the file and why.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    // Joins source, place and reason, as in "input/Dialogue.json: map UI: unknown key "x"". An
    // empty WHERE leaves out the middle part, for problems of the whole text.
    [[noreturn]] void fail(const std::string& where, const std::string& why) const {
        throw InputActionError(source_ + ": " + (where.empty() ? "" : where + ": ") + why);
    }

    // WHERE holds an index such as "map 0" when this is called, because the name that later
    // messages use is not known yet. The object test comes first, as the key lookups after it need
    // an object.
    std::string nameOf(const Json& j, const std::string& where, const char* what) const {
        if (!j.is_object()) fail(where, std::string("every ") + what + " must be a JSON object");
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(where, std::string("every ") + what + " needs a \"name\" string");
        std::string name = j["name"].get<std::string>();
        // "MAP/ACTION" is how actions are found, so a name cannot hold the separator.
        if (name.find('/') != std::string::npos) fail(where, "the name \"" + name + "\" cannot hold \"/\"");
        return name;
    }

    // J must already be known to be an object, which each caller checks first. Refusing unknown
    // keys catches misspellings: "bindngs" would otherwise give an action that silently has no
    // bindings.
    void onlyKeys(const Json& j, std::initializer_list<const char*> allowed, const std::string& where) const {
        for (auto& [key, v] : j.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) fail(where, "unknown key \"" + key + "\"");
        }
    }

    /// An optional "id" string, kept so that a set written with identifiers reads as it is.
    std::string idOf(const Json& j, const std::string& where) const {
        if (!j.contains("id")) return {};
        if (!j["id"].is_string()) fail(where, "\"id\" must be a string");
        return j["id"].get<std::string>();
    }

    std::vector<InputBinding> bindings(const Json& j, const std::string& where) const {
        static const char* kShape =
            "\"bindings\" must be a list of control paths or {\"path\": ..., \"id\": ..., \"groups\": ...}";
        std::vector<InputBinding> list;
        // An action without "bindings" is valid and gets an empty list.
        if (!j.contains("bindings")) return list;
        const Json& all = j["bindings"];
        if (!all.is_array()) fail(where, kShape);
        // Checked before the loop because each binding is compared with those before it: 32
        // bindings make at most 496 comparisons.
        atMost(all, InputActionSet::kMaxBindings, "bindings", where);
        for (auto& b : all) {
            InputBinding binding;
            if (b.is_string()) {
                binding.path = b.get<std::string>();
            } else if (b.is_object() && b.contains("path") && b["path"].is_string()) {
                onlyKeys(b, {"path", "id", "groups"}, where);
                binding.path = b["path"].get<std::string>();
                binding.id = idOf(b, where);
                if (b.contains("groups")) {
                    if (!b["groups"].is_string()) fail(where, "\"groups\" must be a string");
                    binding.groups = b["groups"].get<std::string>();
                }
            } else {
                fail(where, kShape);
            }
            // Parsing here proves that the path names a control. Only bindings that pass are added
            // to the list, which is why the loop below can use other.control() without testing it.
            auto path = binding.control();
            if (!path) fail(where, "unknown control path \"" + binding.path + "\"");
            // Compares controls rather than path text, so two spellings of the same control count
            // as a duplicate.
            for (const InputBinding& other : list)
                if (other.control()->sameControl(*path)) fail(where, "the control " + path->text() + " is bound twice");
            list.push_back(std::move(binding));
        }
        return list;
    }

    /// Settings that the text may spell out, though a button supports only their plain values:
    /// it expects a button control, has no processors or interactions, and takes no initial
    /// state check.
    void plainButton(const Json& action, const std::string& where) const {
        // operator[] on a const JSON object needs the key to exist, so each test asks contains()
        // first. A value of another type compares unequal and is refused too, so null does not
        // pass for an empty string.
        if (action.contains("expectedControlType") && action["expectedControlType"] != "Button")
            fail(where, "\"expectedControlType\" must be \"Button\"");
        for (const char* key : {"processors", "interactions"})
            if (action.contains(key) && action[key] != "")
                fail(where, std::string("\"") + key + "\" must be empty (none are supported)");
        if (action.contains("initialStateCheck") && action["initialStateCheck"] != false)
            fail(where, "\"initialStateCheck\" must be false");
    }

    /// Every name is checked against the ones before it, so the counts are bounded.
    void atMost(const Json& list, std::size_t most, const char* what, const std::string& where) const {
        // The limit itself is allowed: with a limit of 64, a list of 64 passes and one of 65
        // fails.
        if (list.size() > most) fail(where, "at most " + std::to_string(most) + " " + what + ", not " + std::to_string(list.size()));
    }

private:
    // Held by reference, so the string must outlive the Reader. The set's constructor passes its
    // own source_ member.
    const std::string& source_;
};

} // namespace

void InputActionSet::describe(Describe<InputActionSet>& d) {
    d.readOnly("name", &InputActionSet::name_)
        .readOnly("maps", &InputActionSet::maps_)
        .property("bindingMask", &InputActionSet::bindingMask, &InputActionSet::setBindingMask)
        .property("devices", &InputActionSet::devices, &InputActionSet::setDevices)
        .property("controlSchemes", &InputActionSet::controlSchemes)
        .property("bindings", &InputActionSet::bindings);
    d.op("Enable", &InputActionSet::enable).op("Disable", &InputActionSet::disable);
}

NOVELA_REGISTER_RECORD(InputActionSet)

namespace {

// The delegating constructor below needs the parsed value before any body runs, so a JsonError is
// turned into InputActionError here.
Json parsedText(std::string_view json, const std::string& source) {
    try {
        return BoundedJson::parse(json);
    } catch (const JsonError& e) {
        throw InputActionError(source + ": " + e.what());
    }
}

} // namespace

// SOURCE is copied into the second argument, not moved: the order in which arguments are evaluated
// is unspecified, and parsedText() reads it too. The temporary JSON lives until the other
// constructor has finished.
InputActionSet::InputActionSet(std::string_view json, std::string source)
    : InputActionSet(parsedText(json, source), source) {}

InputActionSet::InputActionSet(const Json& root, std::string source) : source_(std::move(source)) {
    // Takes the member, since the parameter was moved from in the initializer list.
    const Reader read(source_);
    if (!root.is_object() || !root.contains("maps") || !root["maps"].is_array())
        read.fail("", "expected {\"maps\": [...]}");
    read.onlyKeys(root, {"name", "maps", "controlSchemes"}, "");
    if (root.contains("controlSchemes")) {
        const Json& schemes = root["controlSchemes"];
        if (!schemes.is_array()) read.fail("", "\"controlSchemes\" must be a list of names");
        read.atMost(schemes, kMaxControlSchemes, "control schemes", "");
        for (auto& scheme : schemes) {
            if (!scheme.is_string()) read.fail("", "\"controlSchemes\" must be a list of names");
            controlSchemes_.push_back(scheme.get<std::string>());
        }
    }
    // Lookups never use this name, so unlike map and action names it may be empty or hold "/".
    if (root.contains("name")) {
        if (!root["name"].is_string()) read.fail("", "\"name\" must be a string");
        name_ = root["name"].get<std::string>();
    }
    read.atMost(root["maps"], kMaxMaps, "maps", "");
    for (size_t m = 0; m < root["maps"].size(); ++m) {
        const Json& map = root["maps"][m];
        const std::string mapName = read.nameOf(map, "map " + std::to_string(m), "map");
        const std::string mapWhere = "map " + mapName;
        read.onlyKeys(map, {"name", "id", "actions"}, mapWhere);
        // Looks only at the maps before this one, which is enough to find every pair of equal
        // names.
        for (auto& existing : maps_)
            if (existing->name() == mapName) read.fail("", "two maps named " + mapName);
        // The map keeps a reference to this set, so the set has to stay at one address; a copied
        // or moved set would leave its maps pointing at the old one.
        maps_.push_back(std::make_unique<InputActionMap>(mapName, read.idOf(map, mapWhere), *this));
        InputActionMap& added = *maps_.back();
        // A map without "actions" is allowed and stays empty.
        if (!map.contains("actions")) continue;
        if (!map["actions"].is_array()) read.fail(mapWhere, "\"actions\" must be a list");
        read.atMost(map["actions"], kMaxActions, "actions", mapWhere);
        for (size_t a = 0; a < map["actions"].size(); ++a) {
            const Json& action = map["actions"][a];
            const std::string actionName = read.nameOf(action, mapWhere + ": action " + std::to_string(a), "action");
            const std::string where = mapWhere + ": action " + actionName;
            read.onlyKeys(action,
                          {"name", "id", "type", "bindings", "expectedControlType", "processors", "interactions",
                           "initialStateCheck"},
                          where);
            read.plainButton(action, where);
            // actionNamed() also looks at ids, so a name equal to an earlier action's id in this
            // map is refused as well.
            if (added.actionNamed(actionName)) read.fail(mapWhere, "two actions named " + actionName);
            // A missing "type" counts as a button. dump() prints the value as JSON, so the message
            // also works when it is not a string.
            if (action.contains("type") && action["type"] != "Button")
                read.fail(where, "unknown type " + action["type"].dump() + " (only \"Button\" is supported)");
            added.addAction(actionName, read.bindings(action, where), read.idOf(action, where));
        }
    }
}

// Detaching happens in the body, while the maps and actions still exist; members are destroyed
// only after it. dispatcher_ starts null, and a set without a dispatcher skips this.
InputActionSet::~InputActionSet() {
    if (dispatcher_) dispatcher_->detach(*this);
}

InputActionMap* InputActionSet::mapNamed(const std::string& name) const {
    for (auto& m : maps_)
        if (m->name() == name || (!m->id().empty() && m->id() == name)) return m.get();
    return nullptr;
}

// "UI/Tap" is split at the first slash and searched for in map "UI" alone, with no fallback to
// other maps. A plain "Tap" takes the first match in map order, so if both UI and Player have one,
// the earlier map's action is returned.
InputAction* InputActionSet::actionNamed(const std::string& name) const {
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        InputActionMap* map = mapNamed(name.substr(0, slash));
        return map ? map->actionNamed(name.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps_)
        if (InputAction* a = m->actionNamed(name)) return a;
    return nullptr;
}

InputActionMap& InputActionSet::findMap(const std::string& name) const {
    if (InputActionMap* m = mapNamed(name)) return *m;
    throw InputActionError(source_ + ": no action map \"" + name + "\"");
}

// The slash form goes through the throwing lookups so that the message tells which half is
// missing: the map, or the action within a map that exists.
InputAction& InputActionSet::findAction(const std::string& name) const {
    if (const size_t slash = name.find('/'); slash != std::string::npos)
        return findMap(name.substr(0, slash)).findAction(name.substr(slash + 1));
    if (InputAction* a = actionNamed(name)) return *a;
    throw InputActionError(source_ + ": no action \"" + name + "\"");
}

// Walks in the same order as findBinding(), so an index from there picks the same binding here.
std::vector<InputBinding*> InputActionSet::bindings() const {
    std::vector<InputBinding*> all;
    for (InputAction* a : actions())
        for (const InputBinding& b : a->bindings()) all.push_back(const_cast<InputBinding*>(&b));
    return all;
}

// Counts across actions: if the first action has two bindings and the first match is the second
// action's first binding, the result is 2. A mask with every field empty fits anything, so it
// gives 0 when the set has a binding.
int InputActionSet::findBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    for (InputAction* a : actions())
        for (const InputBinding& b : a->bindings()) {
            if (b.matches(mask)) {
                action = a;
                return index;
            }
            ++index;
        }
    action = nullptr;
    return -1;
}

void InputActionSet::setBindingMask(std::optional<InputBinding> mask) {
    // Cancels before the swap, so that held controls are let go while the mask that admitted them
    // still stands. setDevices() keeps the same order.
    cancel();
    bindingMask_ = std::move(mask);
}

void InputActionSet::setDevices(std::optional<std::vector<std::string>> devices) {
    cancel();
    devices_ = std::move(devices);
}

// The binding must pass both filters. No device list means every device, while an empty list means
// none, since any_of over nothing is false. With the list {"mouse"}, a "<Mouse>/leftButton"
// binding passes and a touch binding does not.
bool InputActionSet::listensTo(const InputBinding& binding) const {
    if (bindingMask_ && !binding.matches(*bindingMask_)) return false;
    if (!devices_) return true;
    const auto control = binding.control();
    if (!control) return false;
    // Device names are read without regard to case, as control paths are.
    const std::string_view wanted = control->deviceName();
    // The parameters are unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::any_of(devices_->begin(), devices_->end(), [&](const std::string& device) {
        // With both end iterators given, std::equal also compares lengths, so a device name that
        // is only a prefix does not match.
        return std::equal(device.begin(), device.end(), wanted.begin(), wanted.end(), sameLetter);
    });
}

// Compares addresses, so an action of another set built from the same text is not contained.
bool InputActionSet::contains(const InputAction& action) const { return &action.map().set() == this; }

std::vector<InputAction*> InputActionSet::actions() const {
    std::vector<InputAction*> all;
    for (auto& m : maps_)
        for (auto& a : m->actions()) all.push_back(a.get());
    return all;
}

void InputActionSet::enable() {
    for (auto& m : maps_) m->enable();
}

void InputActionSet::disable() {
    for (auto& m : maps_) m->disable();
}

void InputActionSet::cancel() {
    for (auto& m : maps_)
        for (auto& a : m->actions()) a->cancel();
}

// The search ends at the first action that reports removing the subscription.
bool InputActionSet::unsubscribe(InputAction::Subscription id) {
    for (auto& m : maps_)
        for (auto& a : m->actions())
            if (a->unsubscribe(id)) return true;
    return false;
}

void InputActionSet::handle(const InputEvent& event) {
    for (auto& m : maps_) m->handle(event);
}

// Each event passes through all maps before the next one starts, so a press and release within one
// frame arrive as two steps in order.
void InputActionSet::dispatch(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) handle(e);
}

} // namespace engine
