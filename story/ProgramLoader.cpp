#include "story/ProgramLoader.h"

#include "story/JsonReader.h"
#include "story/NativeOp.h"
#include "story/ShortNameTable.h"
#include "story/StoryError.h"
#include "story/TextIndex.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

namespace story {
namespace {

using Json = JsonReader::Type;

constexpr std::int64_t kFormatVersion = 21;
// Ops are handed out in blocks of this many; a container bigger than that gets a block of its own.
constexpr std::size_t kOpBlock = 16 * 1024;

struct CommandName {
    std::string_view text;
    OpCode code;
};

constexpr CommandName kCommands[] = {
    {"ev", OpCode::EvalStart},        {"out", OpCode::EvalOutput},         {"/ev", OpCode::EvalEnd},
    {"du", OpCode::Duplicate},        {"pop", OpCode::PopEvaluatedValue},  {"~ret", OpCode::PopFunction},
    {"->->", OpCode::PopTunnel},      {"str", OpCode::BeginString},        {"/str", OpCode::EndString},
    {"nop", OpCode::NoOp},            {"choiceCnt", OpCode::ChoiceCount},  {"turn", OpCode::Turns},
    {"turns", OpCode::TurnsSince},    {"readc", OpCode::ReadCount},        {"rnd", OpCode::Random},
    {"srnd", OpCode::SeedRandom},     {"visit", OpCode::VisitIndex},       {"seq", OpCode::SequenceShuffleIndex},
    {"thread", OpCode::StartThread},  {"done", OpCode::Done},              {"end", OpCode::End},
    {"#", OpCode::BeginTag},          {"/#", OpCode::EndTag},              {"<>", OpCode::Glue},
    {"void", OpCode::Void},
};

constexpr std::string_view kListCommands[] = {"listInt", "range", "lrnd", "L^", "LIST_MIN", "LIST_MAX",
                                              "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT",
                                              "LIST_RANGE", "LIST_RANDOM"};

// What a key of a content object says.
enum class Key : std::uint8_t {
    // Keys that make the object one command; their value is a string.
    Divert, FunctionCall, TunnelCall, DivertTarget, VariablePointer, Choice,
    VariableReference, ReadCount, GlobalAssignment, TempAssignment, LegacyTag,
    // Modifiers of a command.
    Conditional, VariableDivert, Reassignment, ChoiceFlags, ContextIndex,
    // What the closing object of a container holds.
    CountFlags, Name,
    // Refused constructs.
    External, ListValue,
    // Anything else names a child container.
    Other,
};

constexpr bool isCommand(Key k) { return k <= Key::LegacyTag; }

Key keyOf(std::string_view key) {
    static const ShortNameTable<Key> keys = [] {
        ShortNameTable<Key> t;
        const std::pair<std::string_view, Key> names[] = {
            {"->", Key::Divert}, {"f()", Key::FunctionCall}, {"->t->", Key::TunnelCall}, {"^->", Key::DivertTarget},
            {"^var", Key::VariablePointer}, {"*", Key::Choice}, {"VAR?", Key::VariableReference}, {"CNT?", Key::ReadCount},
            {"VAR=", Key::GlobalAssignment}, {"temp=", Key::TempAssignment}, {"#", Key::LegacyTag},
            {"c", Key::Conditional}, {"var", Key::VariableDivert}, {"re", Key::Reassignment}, {"flg", Key::ChoiceFlags},
            {"ci", Key::ContextIndex}, {"#f", Key::CountFlags}, {"#n", Key::Name}, {"x()", Key::External},
            {"list", Key::ListValue}};
        for (const auto& [name, k] : names) t.add(name, k);
        return t;
    }();
    return keys.find(key).value_or(Key::Other);
}

[[noreturn]] void fail(const std::string& message) { throw StoryError(message); }

std::string quoted(std::string_view s) {
    std::string out = "'";
    out.append(s.substr(0, 80));
    if (s.size() > 80) out += "...";
    out += "'";
    return out;
}

// Every plain string of a container that is not text: commands, operators and the refused
// LIST operations. Looked up once per string of the story, so by packed name where it fits.
struct StringCommands {
    ShortNameTable<Op> shortOps;
    std::unordered_map<std::string_view, Op> longOps;
    std::unordered_map<std::string_view, bool> lists;

    void add(std::string_view name, Op op) {
        if (ShortNameTable<Op>::pack(name) != 0) shortOps.add(name, op);
        else longOps.emplace(name, op);
    }

    StringCommands() {
        for (const auto& c : kCommands) add(c.text, Op{c.code, 0, 0, 0});
        for (const auto& n : kNativeOps) add(n.name, Op{OpCode::Native, 0, static_cast<std::int32_t>(n.op), 0});
        for (auto l : kListCommands) lists.emplace(l, true);
    }
};

const StringCommands& stringCommands() {
    static const StringCommands table;
    return table;
}

// Shuffles are seeded from the sum of the UTF-16 units of the container's path, so names
// outside ASCII have to be counted the way a UTF-16 string would hold them.
std::uint32_t utf16UnitSum(std::string_view s) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07u;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0Fu;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1Fu;
        }
        if (i + len > s.size()) len = s.size() - i;
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            sum += 0xD800u + (cp >> 10);
            sum += 0xDC00u + (cp & 0x3FFu);
        } else {
            sum += cp;
        }
        i += len;
    }
    return sum;
}

enum class PathUse : std::uint8_t { Divert, Choice, DivertTarget, ReadCount };

struct PendingPath {
    std::int32_t container;
    std::int32_t local;
    std::int32_t path;
    PathUse use;
};

struct Resolved {
    bool found = false;
    std::int32_t lookedIn = -1;   // container the last component was looked up in
    std::int32_t container = -1;  // the object found, when it is a container
    bool lastIsIndex = false;
    std::int32_t index = -1;
};

} // namespace

struct ProgramLoader::State {
    Program& program;
    JsonReader& json;
    TextIndex stringIds;
    std::unordered_map<std::int32_t, std::int32_t> nameOfString;   // string id -> name id
    std::unordered_map<std::uint64_t, std::int32_t> namedChildren;  // (parent, name string) -> container
    std::unordered_map<std::uint64_t, std::int32_t> numberIds;      // bits of a double -> number id
    std::vector<std::int32_t> containerName;  // string id of each container's name, or -1
    std::vector<PendingPath> pending;
    std::deque<std::vector<Op>> scratch;      // ops of the containers being read, one list per depth (a deque keeps them in place)
    std::vector<std::int32_t> globalNames;    // name ids assigned with VAR=
    std::size_t depth = 0;
    Op* openBlock = nullptr;                  // the block small containers are placed in
    std::size_t blockUsed = 0;                // ops taken from it
    std::string key;                          // scratch for object keys
    std::string text;                         // scratch for string values
    std::string commandValue;                 // scratch for the value of a command key

    State(Program& p, JsonReader& reader)
        : program(p), json(reader), stringIds(p) {}

    std::int32_t intern(std::string_view s) {
        const std::uint64_t hash = TextIndex::hashOf(s);
        const std::int32_t known = stringIds.find(s, hash);
        if (known >= 0) return known;
        auto id = static_cast<std::int32_t>(program.strings_.size());
        program.strings_.push_back({static_cast<std::uint32_t>(program.chars_.size()),
                                    static_cast<std::uint32_t>(s.size()), textFlagsOf(s)});
        program.chars_.append(s);
        stringIds.add(id, hash);
        return id;
    }

    std::int32_t internName(std::string_view s) {
        const std::int32_t stringId = intern(s);
        auto it = nameOfString.find(stringId);
        if (it != nameOfString.end()) return it->second;
        auto id = static_cast<std::int32_t>(program.names_.size());
        program.names_.push_back(stringId);
        nameOfString.emplace(stringId, id);
        return id;
    }

    std::int32_t internNumber(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        auto [it, added] = numberIds.emplace(bits, static_cast<std::int32_t>(program.numbers_.size()));
        if (added) program.numbers_.push_back(value);
        return it->second;
    }

    Op* storeOps(const std::vector<Op>& ops) {
        if (ops.empty()) return nullptr;
        if (ops.size() > kOpBlock) {
            program.opBlocks_.push_back(std::make_unique<Op[]>(ops.size()));
            std::copy(ops.begin(), ops.end(), program.opBlocks_.back().get());
            return program.opBlocks_.back().get();
        }
        if (!openBlock || kOpBlock - blockUsed < ops.size()) {
            program.opBlocks_.push_back(std::make_unique<Op[]>(kOpBlock));
            openBlock = program.opBlocks_.back().get();
            blockUsed = 0;
        }
        Op* place = openBlock + blockUsed;
        std::copy(ops.begin(), ops.end(), place);
        blockUsed += ops.size();
        return place;
    }

    static std::uint64_t childKey(std::int32_t parent, std::int32_t nameString) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(parent)) << 32) |
               static_cast<std::uint32_t>(nameString);
    }

    Op& opAt(std::int32_t container, std::int32_t index) {
        return program.containers_[static_cast<std::size_t>(container)].ops[index];
    }

    void readStory();
    std::int32_t readContainer(std::int32_t parent, std::int32_t indexInParent, std::int32_t name);
    void readObject(std::int32_t self, std::vector<Op>& ops, bool& isTerminator, std::int32_t& ownName);
    Op readString(std::string_view s);
    Op readNumber();
    std::int64_t readWholeNumber(std::string_view what);
    void resolveAll();
    Resolved resolve(std::string_view path, std::int32_t from);
    void computePathHashes();
    void assignGlobals();
};

std::unique_ptr<Program> ProgramLoader::load(JsonReader& reader) {
    auto program = std::make_unique<Program>();
    State state(*program, reader);
    state.readStory();
    return program;
}

void ProgramLoader::State::readStory() {
    if (json.peek() != Json::Object) fail("not a compiled ink story: the JSON is not an object");
    json.beginObject();
    bool sawVersion = false, sawRoot = false;
    while (json.nextKey(key)) {
        if (key == "inkVersion") {
            if (json.peek() != Json::Number) fail("inkVersion is not a whole number");
            const std::int64_t version = readWholeNumber("inkVersion");
            if (version != kFormatVersion)
                fail("story format version " + std::to_string(version) + " is not supported (this runtime plays version " +
                     std::to_string(kFormatVersion) + ")");
            sawVersion = true;
        } else if (key == "root") {
            if (!sawVersion) fail("no inkVersion before the root container: not a compiled ink story");
            if (sawRoot) fail("the story has two root containers");
            if (json.peek() != Json::Array) fail("the root of the story is not a container");
            readContainer(-1, -1, -1);
            sawRoot = true;
        } else if (key == "listDefs") {
            if (json.peek() != Json::Object) fail("listDefs is not an object");
            json.beginObject();
            if (json.nextKey(key)) fail("the story declares a LIST (" + quoted(key) + "), which this runtime does not support");
        } else {
            json.skipValue();
        }
    }
    json.finish();
    if (!sawVersion) fail("no inkVersion: not a compiled ink story");
    if (!sawRoot) fail("no root container: not a compiled ink story");
    computePathHashes();
    assignGlobals();
    resolveAll();
}

std::int64_t ProgramLoader::State::readWholeNumber(std::string_view what) {
    const std::string_view raw = json.readNumber();
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || end != raw.data() + raw.size()) fail(quoted(what) + " is not a whole number: " + quoted(raw));
    return value;
}

std::int32_t ProgramLoader::State::readContainer(std::int32_t parent, std::int32_t indexInParent, std::int32_t name) {
    auto self = static_cast<std::int32_t>(program.containers_.size());
    program.containers_.push_back({});
    program.containers_.back().parent = parent;
    program.containers_.back().indexInParent = indexInParent;
    containerName.push_back(name);

    if (scratch.size() <= depth) scratch.emplace_back();
    ++depth;
    std::vector<Op>& ops = scratch[depth - 1];
    ops.clear();

    bool ended = false;
    std::int32_t ownName = -1;
    json.beginArray();
    while (json.nextElement()) {
        if (ended) fail("a container has content after its closing entry");
        const auto local = static_cast<std::int32_t>(ops.size());
        switch (json.peek()) {
        case Json::Array: {
            Op op;
            op.code = OpCode::Container;
            op.a = readContainer(self, local, -1);
            ops.push_back(op);
            break;
        }
        case Json::String: ops.push_back(readString(json.readStringView(text))); break;
        case Json::Number: ops.push_back(readNumber()); break;
        case Json::Bool: {
            Op op;
            op.code = OpCode::BoolValue;
            op.a = json.readBool() ? 1 : 0;
            ops.push_back(op);
            break;
        }
        case Json::Null:
            json.readNull();
            ended = true;
            break;
        case Json::Object: {
            bool isTerminator = false;
            readObject(self, ops, isTerminator, ownName);
            if (isTerminator) ended = true;
            break;
        }
        }
    }
    if (!ended) fail("a container does not end with null or its closing object");

    ContainerInfo& info = program.containers_[static_cast<std::size_t>(self)];
    info.ops = storeOps(ops);
    info.size = static_cast<std::uint32_t>(ops.size());
    --depth;

    if (ownName >= 0) {
        containerName[static_cast<std::size_t>(self)] = ownName;
        if (parent >= 0) namedChildren.emplace(childKey(parent, ownName), self);
    }
    return self;
}

void ProgramLoader::State::readObject(std::int32_t self, std::vector<Op>& ops, bool& isTerminator,
                                      std::int32_t& ownName) {
    std::optional<Key> command;
    std::string commandKey;  // as written, for messages
    bool conditional = false, variable = false, reassign = false;
    std::int64_t choiceFlags = 0, contextIndex = -1;
    bool sawNamed = false, sawTerminatorKey = false;

    auto expectType = [&](Json type, const char* what) {
        if (json.peek() != type) fail("the value of " + quoted(key) + " must be " + what);
    };

    json.beginObject();
    while (json.nextKey(key)) {
        const Key k = keyOf(key);
        if (isCommand(k)) {
            if (command) fail("an object holds two commands: " + quoted(commandKey) + " and " + quoted(key));
            command = k;
            commandKey = key;
            expectType(Json::String, "a string");
            json.readString(commandValue);
            continue;
        }
        switch (k) {
        case Key::External:
            expectType(Json::String, "a string");
            json.readString(text);
            fail("the story calls EXTERNAL function " + quoted(text) + ", which this runtime does not support");
        case Key::ListValue: fail("the story uses a LIST value, which this runtime does not support");
        case Key::Conditional:
        case Key::VariableDivert:
        case Key::Reassignment:
            expectType(Json::Bool, "true or false");
            (k == Key::Conditional ? conditional : k == Key::VariableDivert ? variable : reassign) = json.readBool();
            break;
        case Key::ChoiceFlags:
        case Key::ContextIndex:
            expectType(Json::Number, "a whole number");
            (k == Key::ChoiceFlags ? choiceFlags : contextIndex) = readWholeNumber(key);
            break;
        case Key::CountFlags:
            sawTerminatorKey = true;
            expectType(Json::Number, "a whole number");
            program.containers_[static_cast<std::size_t>(self)].countFlags =
                static_cast<std::uint8_t>(readWholeNumber(key) & 7);
            break;
        case Key::Name:
            sawTerminatorKey = true;
            expectType(Json::String, "a string");
            json.readString(text);
            ownName = intern(text);
            break;
        default: {
            if (json.peek() != Json::Array) fail("unknown key " + quoted(key) + " in a story object");
            sawNamed = true;
            const std::int32_t nameId = intern(key);
            const std::int32_t child = readContainer(self, -1, nameId);
            auto [it, added] = namedChildren.emplace(childKey(self, nameId), child);
            if (!added && it->second != child) fail("two containers in one place are named " + quoted(program.text(nameId)));
        }
        }
    }

    if (!command) {
        isTerminator = true;
        return;
    }
    if (sawNamed || sawTerminatorKey) fail("a command object also holds named content");

    const auto local = static_cast<std::int32_t>(ops.size());
    Op op;
    switch (*command) {
    case Key::Divert:
    case Key::FunctionCall:
    case Key::TunnelCall:
        op.code = OpCode::Divert;
        if (conditional) op.flags |= DivertConditional;
        if (*command != Key::Divert) op.flags |= DivertPushes;
        if (*command == Key::TunnelCall) op.flags |= DivertTunnel;
        if (variable) {
            op.flags |= DivertVariableTarget;
            op.a = internName(commandValue);
            op.b = -1;
        } else {
            pending.push_back({self, local, intern(commandValue), PathUse::Divert});
        }
        break;
    case Key::DivertTarget: {
        const std::int32_t path = intern(commandValue);
        op.code = OpCode::DivertTargetValue;
        op.a = static_cast<std::int32_t>(program.divertTargets_.size());
        program.divertTargets_.push_back({{}, -1, path});
        pending.push_back({self, local, path, PathUse::DivertTarget});
        break;
    }
    case Key::VariablePointer:
        op.code = OpCode::VariablePointerValue;
        op.a = internName(commandValue);
        if (contextIndex < -1 || contextIndex > 1'000'000) fail("a variable pointer has a context index out of range");
        op.b = static_cast<std::int32_t>(contextIndex);
        break;
    case Key::Choice:
        op.code = OpCode::ChoicePoint;
        op.flags = static_cast<std::uint8_t>(choiceFlags & 31);
        op.a = static_cast<std::int32_t>(program.choicePoints_.size());
        program.choicePoints_.push_back({});
        pending.push_back({self, local, intern(commandValue), PathUse::Choice});
        break;
    case Key::VariableReference:
        op.code = OpCode::VariableReference;
        op.a = internName(commandValue);
        op.b = -1;
        break;
    case Key::ReadCount:
        op.code = OpCode::ReadCountReference;
        pending.push_back({self, local, intern(commandValue), PathUse::ReadCount});
        break;
    case Key::GlobalAssignment:
    case Key::TempAssignment:
        op.code = OpCode::VariableAssignment;
        op.a = internName(commandValue);
        op.b = -1;
        if (!reassign) op.flags |= AssignNewDeclaration;
        if (*command == Key::GlobalAssignment) {
            op.flags |= AssignGlobalDeclaration;
            // Only a declaration makes a global; a reassignment sets whatever the name means then.
            if (!reassign) globalNames.push_back(op.a);
        }
        break;
    default:  // the older encoding of a tag
        op.code = OpCode::LegacyTag;
        op.a = intern(commandValue);
        break;
    }
    ops.push_back(op);
}

Op ProgramLoader::State::readString(std::string_view s) {
    Op op;
    if (!s.empty() && s[0] == '^') {
        op.code = OpCode::Text;
        op.a = intern(s.substr(1));
        return op;
    }
    if (s == "\n") {
        op.code = OpCode::Newline;
        op.a = intern(s);
        return op;
    }
    const StringCommands& table = stringCommands();
    if (auto command = table.shortOps.find(s)) return *command;
    if (auto it = table.longOps.find(s); it != table.longOps.end()) return it->second;
    if (table.lists.count(s)) fail("the story uses the LIST operation " + quoted(s) + ", which this runtime does not support");
    fail("unknown command " + quoted(s));
}

Op ProgramLoader::State::readNumber() {
    const std::string_view raw = json.readNumber();
    double value = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || end != raw.data() + raw.size()) fail("the number " + quoted(raw) + " is out of range");
    Op op;
    // A written decimal point marks a float even when the value is whole ("2.0"); other numbers
    // are ints when whole, as a JavaScript reader of the same file would take them.
    const bool whole = std::floor(value) == value;
    op.code = (raw.find('.') == std::string_view::npos && whole) ? OpCode::IntValue : OpCode::FloatValue;
    op.a = internNumber(value);
    return op;
}

void ProgramLoader::State::computePathHashes() {
    // Parents always get smaller ids than their children, so one forward pass sees each parent first.
    auto& cs = program.containers_;
    for (std::size_t id = 1; id < cs.size(); ++id) {
        ContainerInfo& c = cs[id];
        const ContainerInfo& p = cs[static_cast<std::size_t>(c.parent)];
        std::uint32_t component;
        std::int32_t nm = containerName[id];
        if (nm >= 0) {
            component = utf16UnitSum(program.text(nm));
        } else {
            component = utf16UnitSum(std::to_string(c.indexInParent));
        }
        c.pathHash = p.pathHash + component + (c.parent == Program::root ? 0u : static_cast<std::uint32_t>('.'));
    }
    const std::string_view globals = "global decl";
    const std::int32_t name = stringIds.find(globals, TextIndex::hashOf(globals));
    if (name < 0) return;
    auto it = namedChildren.find(childKey(Program::root, name));
    if (it != namedChildren.end()) program.globalDecl_ = it->second;
}

void ProgramLoader::State::assignGlobals() {
    std::vector<std::int32_t> slotOfName(program.names_.size(), -1);
    for (auto nameId : globalNames) {
        auto& slot = slotOfName[static_cast<std::size_t>(nameId)];
        if (slot < 0) slot = program.globalCount_++;
    }
    for (const ContainerInfo& c : program.containers_) {
        for (std::uint32_t i = 0; i < c.size; ++i) {
            Op& op = c.ops[i];
            const bool named = op.code == OpCode::VariableReference || op.code == OpCode::VariableAssignment ||
                               (op.code == OpCode::Divert && (op.flags & DivertVariableTarget));
            if (!named) continue;
            std::int32_t slot = slotOfName[static_cast<std::size_t>(op.a)];
            // A fresh temp declaration always makes a temp, even with a global's name.
            if (op.code == OpCode::VariableAssignment && (op.flags & AssignNewDeclaration) &&
                !(op.flags & AssignGlobalDeclaration))
                slot = -1;
            op.b = slot;
        }
    }
    program.globalSlotOfName_ = std::move(slotOfName);
}

Resolved ProgramLoader::State::resolve(std::string_view path, std::int32_t from) {
    Resolved r;
    std::int32_t current = Program::root;
    if (!path.empty() && path[0] == '.') {
        // Relative paths start at the object that holds them; for an item inside a container the
        // leading "^" names that container itself.
        path.remove_prefix(1);
        current = from;
        auto dot = path.find('.');
        std::string_view head = path.substr(0, dot);
        if (head != "^") return r;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (path.empty()) {
            r.found = true;
            r.container = current;
            return r;
        }
    }
    if (path.empty()) return r;
    while (true) {
        auto dot = path.find('.');
        std::string_view comp = path.substr(0, dot);
        bool last = dot == std::string_view::npos;
        if (current < 0) return r;
        const ContainerInfo& c = program.containers_[static_cast<std::size_t>(current)];
        r.lookedIn = current;
        r.lastIsIndex = false;
        std::int32_t next = -1;
        bool isContainer = false;
        if (comp == "^") {
            next = c.parent;
            isContainer = next >= 0;
        } else if (!comp.empty() && comp.find_first_not_of("0123456789") == std::string_view::npos) {
            std::int64_t idx = 0;
            auto [e, ec] = std::from_chars(comp.data(), comp.data() + comp.size(), idx);
            if (ec != std::errc() || idx >= static_cast<std::int64_t>(c.size)) return r;
            const Op& op = c.ops[idx];
            r.lastIsIndex = true;
            r.index = static_cast<std::int32_t>(idx);
            if (op.code == OpCode::Container) {
                next = op.a;
                isContainer = true;
            } else {
                isContainer = false;
                next = -2;  // a plain item: fine only as the last component
            }
        } else {
            const std::int32_t name = stringIds.find(comp, TextIndex::hashOf(comp));
            if (name < 0) return r;
            auto cit = namedChildren.find(childKey(current, name));
            if (cit == namedChildren.end()) return r;
            next = cit->second;
            isContainer = true;
        }
        if (next == -1) return r;
        if (last) {
            r.found = true;
            r.container = isContainer ? next : -1;
            return r;
        }
        if (!isContainer) return r;
        current = next;
        path = path.substr(dot + 1);
    }
}

void ProgramLoader::State::resolveAll() {
    for (const PendingPath& p : pending) {
        Op& op = opAt(p.container, p.local);
        std::string_view path = program.text(p.path);
        Resolved r = resolve(path, p.container);
        if (!r.found) fail("the path " + quoted(path) + " leads nowhere");
        // An index names a place inside a container; a name names a container, which flow enters at its start.
        Pointer start;
        if (r.lastIsIndex) {
            start = {r.lookedIn, r.index};
        } else if (r.container >= 0) {
            start = {r.container, 0};
        } else {
            fail("the path " + quoted(path) + " does not lead to a container");
        }
        switch (p.use) {
        case PathUse::Divert:
            op.a = start.container;
            op.b = start.index;
            break;
        case PathUse::Choice: {
            ChoicePointInfo& choice = program.choicePoints_[static_cast<std::size_t>(op.a)];
            choice.target = start;
            choice.onceContainer = r.container;
            if ((op.flags & ChoiceOnceOnly) && r.container < 0)
                fail("the once-only choice target " + quoted(path) + " is not a container");
            break;
        }
        case PathUse::DivertTarget: {
            DivertTarget& t = program.divertTargets_[static_cast<std::size_t>(op.a)];
            t.pointer = r.lastIsIndex ? start : Pointer{r.container, -1};
            t.countContainer = r.container;
            break;
        }
        case PathUse::ReadCount:
            if (r.container < 0) fail("the read count path " + quoted(path) + " is not a container");
            op.a = r.container;
            break;
        }
    }
}

} // namespace story
