#include "story/ProgramLoader.h"

#include "story/NativeOp.h"
#include "story/StoryError.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <string>
#include <deque>
#include <unordered_map>

namespace story {
namespace {

using simdjson::ondemand::json_type;
using Value = simdjson::ondemand::value;

constexpr std::int64_t kFormatVersion = 21;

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

struct NativeName {
    std::string_view text;
    NativeOp op;
};

constexpr NativeName kNatives[] = {
    {"+", NativeOp::Add},      {"-", NativeOp::Subtract},      {"*", NativeOp::Multiply},
    {"/", NativeOp::Divide},   {"%", NativeOp::Mod},           {"_", NativeOp::Negate},
    {"==", NativeOp::Equal},   {">", NativeOp::Greater},       {"<", NativeOp::Less},
    {">=", NativeOp::GreaterOrEqual}, {"<=", NativeOp::LessOrEqual}, {"!=", NativeOp::NotEqual},
    {"!", NativeOp::Not},      {"&&", NativeOp::And},          {"||", NativeOp::Or},
    {"MIN", NativeOp::Min},    {"MAX", NativeOp::Max},         {"POW", NativeOp::Pow},
    {"FLOOR", NativeOp::Floor}, {"CEILING", NativeOp::Ceiling}, {"INT", NativeOp::Int},
    {"FLOAT", NativeOp::Float}, {"?", NativeOp::Has},          {"!?", NativeOp::Hasnt},
};

constexpr std::string_view kListCommands[] = {"listInt", "range", "lrnd", "L^", "LIST_MIN", "LIST_MAX",
                                              "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT",
                                              "LIST_RANGE", "LIST_RANDOM"};

[[noreturn]] void fail(const std::string& message) { throw StoryError(message); }

std::string quoted(std::string_view s) {
    std::string out = "'";
    out.append(s.substr(0, 80));
    if (s.size() > 80) out += "...";
    out += "'";
    return out;
}

std::uint8_t textFlagsOf(std::string_view s) {
    std::uint8_t flags = 0;
    if (s == "\n") flags |= TextNewline;
    bool inlineOnly = true;
    for (char c : s) {
        if (c != ' ' && c != '\t') {
            inlineOnly = false;
            break;
        }
    }
    if (inlineOnly) flags |= TextInlineWhitespace;
    for (std::size_t i = 0; i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'); ++i)
        if (s[i] == '\n') flags |= TextHasEdgeNewline;
    for (std::size_t i = s.size(); i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == '\n'); --i)
        if (s[i - 1] == '\n') flags |= TextHasEdgeNewline;
    return flags;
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
    std::unordered_map<std::string_view, std::int32_t> stringIds;
    std::unordered_map<std::string_view, std::int32_t> nameIds;
    std::unordered_map<std::uint64_t, std::int32_t> namedChildren;
    std::vector<std::int32_t> containerName;  // string id of each container's name, or -1
    std::vector<PendingPath> pending;
    std::deque<std::vector<Op>> scratch;      // ops of the containers being read, one list per depth (a deque keeps them in place)
    std::vector<std::int32_t> globalNames;    // name ids assigned with VAR=
    std::size_t depth = 0;

    explicit State(Program& p) : program(p) {}

    std::int32_t intern(std::string_view s) {
        auto it = stringIds.find(s);
        if (it != stringIds.end()) return it->second;
        auto id = static_cast<std::int32_t>(program.strings_.size());
        program.strings_.push_back({static_cast<std::uint32_t>(program.chars_.size()),
                                    static_cast<std::uint32_t>(s.size()), textFlagsOf(s)});
        program.chars_.append(s);
        stringIds.emplace(s, id);
        return id;
    }

    std::int32_t internName(std::string_view s) {
        auto it = nameIds.find(s);
        if (it != nameIds.end()) return it->second;
        auto id = static_cast<std::int32_t>(program.names_.size());
        program.names_.push_back(intern(s));
        nameIds.emplace(s, id);
        return id;
    }

    static std::uint64_t childKey(std::int32_t parent, std::int32_t nameString) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(parent)) << 32) |
               static_cast<std::uint32_t>(nameString);
    }

    std::int32_t readContainer(simdjson::ondemand::array array, std::int32_t parent, std::int32_t indexInParent,
                               std::int32_t name);
    void readObject(simdjson::ondemand::object object, std::int32_t self, std::vector<Op>& ops,
                    bool& isTerminator, std::int32_t& ownName);
    Op readString(std::string_view s, std::int32_t self, std::int32_t local);
    Op readNumber(Value& v);
    void resolveAll();
    Resolved resolve(std::string_view path, std::int32_t from);
    void computePathHashes();
    void assignGlobals();
};

std::unique_ptr<Program> ProgramLoader::load(std::string_view json, bool padded) {
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
    // The compiler's own command-line tool writes a byte order mark; it is not part of the JSON.
    if (json.size() >= 3 && std::memcmp(json.data(), "\xEF\xBB\xBF", 3) == 0) json.remove_prefix(3);
    if (padded) {
        view = simdjson::padded_string_view(json.data(), json.size(), json.size() + simdjson::SIMDJSON_PADDING);
    } else {
        copy = simdjson::padded_string(json);
        view = copy;
    }

    auto program = std::make_unique<Program>();
    State state(*program);
    try {
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document doc = parser.iterate(view);
        simdjson::ondemand::object top = doc.get_object();

        auto versionField = top.find_field_unordered("inkVersion");
        if (versionField.error() == simdjson::NO_SUCH_FIELD) fail("no inkVersion: not a compiled ink story");
        std::int64_t version = 0;
        if (versionField.get_int64().get(version) != simdjson::SUCCESS) fail("inkVersion is not a whole number");
        if (version != kFormatVersion)
            fail("story format version " + std::to_string(version) + " is not supported (this runtime plays version " +
                 std::to_string(kFormatVersion) + ")");

        auto listDefs = top.find_field_unordered("listDefs");
        if (listDefs.error() == simdjson::SUCCESS) {
            simdjson::ondemand::object defs = listDefs.get_object();
            for (auto field : defs) {
                (void)field;
                fail("the story declares a LIST, which this runtime does not support");
            }
        }

        auto rootField = top.find_field_unordered("root");
        if (rootField.error() == simdjson::NO_SUCH_FIELD) fail("no root container: not a compiled ink story");
        simdjson::ondemand::array rootArray = rootField.get_array();
        state.readContainer(rootArray, -1, -1, -1);
        // The intern tables point into the parser's string buffer, so finish while it lives.
        state.computePathHashes();
        state.assignGlobals();
        state.resolveAll();
    } catch (const simdjson::simdjson_error& e) {
        fail(std::string("not valid JSON for a story: ") + e.what());
    }
    return program;
}

std::int32_t ProgramLoader::State::readContainer(simdjson::ondemand::array array, std::int32_t parent,
                                                 std::int32_t indexInParent, std::int32_t name) {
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
    for (Value item : array) {
        if (ended) fail("a container has content after its closing entry");
        const auto local = static_cast<std::int32_t>(ops.size());
        switch (item.type()) {
        case json_type::array: {
            Op op;
            op.code = OpCode::Container;
            op.a = readContainer(item.get_array(), self, local, -1);
            ops.push_back(op);
            break;
        }
        case json_type::string: {
            std::string_view s = item.get_string();
            ops.push_back(readString(s, self, local));
            break;
        }
        case json_type::number:
            ops.push_back(readNumber(item));
            break;
        case json_type::boolean: {
            Op op;
            op.code = OpCode::BoolValue;
            op.number = item.get_bool() ? 1.0 : 0.0;
            ops.push_back(op);
            break;
        }
        case json_type::null:
            if (!item.is_null()) fail("malformed null");
            ended = true;
            break;
        case json_type::object: {
            bool isTerminator = false;
            readObject(item.get_object(), self, ops, isTerminator, ownName);
            if (isTerminator) ended = true;
            break;
        }
        }
    }
    if (!ended) fail("a container does not end with null or its closing object");

    std::vector<Op>& done = ops;
    ContainerInfo& info = program.containers_[static_cast<std::size_t>(self)];
    info.first = static_cast<std::uint32_t>(program.ops_.size());
    info.size = static_cast<std::uint32_t>(done.size());
    program.ops_.insert(program.ops_.end(), done.begin(), done.end());
    --depth;

    if (ownName >= 0) {
        containerName[static_cast<std::size_t>(self)] = ownName;
        if (parent >= 0) namedChildren.emplace(childKey(parent, ownName), self);
    }
    return self;
}

void ProgramLoader::State::readObject(simdjson::ondemand::object object, std::int32_t self, std::vector<Op>& ops,
                                      bool& isTerminator, std::int32_t& ownName) {
    std::string_view primary;
    std::string_view primaryValue;
    bool conditional = false, variable = false, reassign = false;
    std::int64_t choiceFlags = 0, contextIndex = -1;
    bool sawNamed = false, sawTerminatorKey = false;

    for (auto field : object) {
        std::string_view key = field.unescaped_key();
        Value v = field.value();
        if (key == "->" || key == "f()" || key == "->t->" || key == "^->" || key == "^var" || key == "*" ||
            key == "VAR?" || key == "CNT?" || key == "VAR=" || key == "temp=" || key == "#") {
            if (!primary.empty()) fail("an object holds two commands: " + quoted(primary) + " and " + quoted(key));
            primary = key;
            primaryValue = v.get_string();
        } else if (key == "x()") {
            std::string_view fn = v.get_string();
            fail("the story calls EXTERNAL function " + quoted(fn) + ", which this runtime does not support");
        } else if (key == "list" && v.type() == json_type::object) {
            fail("the story uses a LIST value, which this runtime does not support");
        } else if (key == "c" && v.type() == json_type::boolean) {
            conditional = v.get_bool();
        } else if (key == "var" && v.type() == json_type::boolean) {
            variable = v.get_bool();
        } else if (key == "re" && v.type() == json_type::boolean) {
            reassign = v.get_bool();
        } else if (key == "flg" && v.type() == json_type::number) {
            choiceFlags = v.get_int64();
        } else if (key == "ci" && v.type() == json_type::number) {
            contextIndex = v.get_int64();
        } else if (key == "#f") {
            sawTerminatorKey = true;
            std::int64_t flags = v.get_int64();
            program.containers_[static_cast<std::size_t>(self)].countFlags = static_cast<std::uint8_t>(flags & 7);
        } else if (key == "#n") {
            sawTerminatorKey = true;
            ownName = intern(v.get_string());
        } else if (v.type() == json_type::array) {
            sawNamed = true;
            // The key view stays valid: simdjson keeps unescaped strings for the document's life.
            std::int32_t nameId = intern(key);
            std::int32_t child = readContainer(v.get_array(), self, -1, nameId);
            namedChildren.emplace(childKey(self, nameId), child);
        } else {
            fail("unknown key " + quoted(key) + " in a story object");
        }
    }

    if (primary.empty()) {
        isTerminator = true;
        return;
    }
    if (sawNamed || sawTerminatorKey) fail("a command object also holds named content");

    const auto local = static_cast<std::int32_t>(ops.size());
    Op op;
    auto pathId = intern(primaryValue);
    if (primary == "->" || primary == "f()" || primary == "->t->") {
        op.code = OpCode::Divert;
        if (conditional) op.flags |= DivertConditional;
        if (primary != "->") op.flags |= DivertPushes;
        if (primary == "->t->") op.flags |= DivertTunnel;
        if (variable) {
            op.flags |= DivertVariableTarget;
            op.a = internName(primaryValue);
            op.target.container = -1;
        } else {
            pending.push_back({self, local, pathId, PathUse::Divert});
        }
    } else if (primary == "^->") {
        op.code = OpCode::DivertTargetValue;
        op.a = static_cast<std::int32_t>(program.divertTargets_.size());
        program.divertTargets_.push_back({{}, -1, pathId});
        pending.push_back({self, local, pathId, PathUse::DivertTarget});
    } else if (primary == "^var") {
        op.code = OpCode::VariablePointerValue;
        op.a = internName(primaryValue);
        op.target.container = -1;
        op.target.index = static_cast<std::int32_t>(contextIndex);
    } else if (primary == "*") {
        op.code = OpCode::ChoicePoint;
        op.flags = static_cast<std::uint8_t>(choiceFlags & 31);
        pending.push_back({self, local, pathId, PathUse::Choice});
    } else if (primary == "VAR?") {
        op.code = OpCode::VariableReference;
        op.a = internName(primaryValue);
        op.target.container = -1;
    } else if (primary == "CNT?") {
        op.code = OpCode::ReadCountReference;
        pending.push_back({self, local, pathId, PathUse::ReadCount});
    } else if (primary == "VAR=" || primary == "temp=") {
        op.code = OpCode::VariableAssignment;
        op.a = internName(primaryValue);
        op.target.container = -1;
        if (!reassign) op.flags |= AssignNewDeclaration;
        if (primary == "VAR=") {
            op.flags |= AssignGlobalDeclaration;
            globalNames.push_back(op.a);
        }
    } else {  // "#"
        op.code = OpCode::LegacyTag;
        op.a = pathId;
    }
    ops.push_back(op);
}

Op ProgramLoader::State::readString(std::string_view s, std::int32_t self, std::int32_t local) {
    (void)self;
    (void)local;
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
    for (const auto& c : kCommands) {
        if (c.text == s) {
            op.code = c.code;
            return op;
        }
    }
    for (const auto& n : kNatives) {
        if (n.text == s) {
            op.code = OpCode::Native;
            op.a = static_cast<std::int32_t>(n.op);
            return op;
        }
    }
    for (auto l : kListCommands)
        if (l == s) fail("the story uses the LIST operation " + quoted(s) + ", which this runtime does not support");
    fail("unknown command " + quoted(s));
}

Op ProgramLoader::State::readNumber(Value& v) {
    std::string_view raw = v.raw_json_token();
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\r' || raw.back() == '\t'))
        raw.remove_suffix(1);
    for (char c : raw)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            fail("malformed number " + quoted(raw));
    double value = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || end != raw.data() + raw.size()) fail("malformed number " + quoted(raw));
    Op op;
    // A written decimal point marks a float even when the value is whole ("2.0"); other numbers
    // are ints when whole, as a JavaScript reader of the same file would take them.
    bool whole = value == static_cast<double>(static_cast<std::int64_t>(value));
    op.code = (raw.find('.') == std::string_view::npos && whole) ? OpCode::IntValue : OpCode::FloatValue;
    op.number = value;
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
    auto it = namedChildren.find(childKey(Program::root, stringIds.count("global decl") ? stringIds["global decl"] : -1));
    if (it != namedChildren.end()) program.globalDecl_ = it->second;
}

void ProgramLoader::State::assignGlobals() {
    std::vector<std::int32_t> slotOfName(program.names_.size(), -1);
    for (auto nameId : globalNames) {
        auto& slot = slotOfName[static_cast<std::size_t>(nameId)];
        if (slot < 0) slot = program.globalCount_++;
    }
    program.globalSlotOfName_ = slotOfName;
    for (Op& op : program.ops_) {
        bool named = op.code == OpCode::VariableReference || op.code == OpCode::VariableAssignment ||
                     (op.code == OpCode::Divert && (op.flags & DivertVariableTarget));
        if (!named) continue;
        std::int32_t slot = slotOfName[static_cast<std::size_t>(op.a)];
        // A fresh temp declaration always makes a temp, even with a global's name.
        if (op.code == OpCode::VariableAssignment && (op.flags & AssignNewDeclaration) &&
            !(op.flags & AssignGlobalDeclaration))
            slot = -1;
        op.target.container = slot;
    }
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
    std::int32_t objectContainer = current;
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
            const Op& op = program.ops_[c.first + static_cast<std::uint32_t>(idx)];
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
            auto sit = stringIds.find(comp);
            if (sit == stringIds.end()) return r;
            auto cit = namedChildren.find(childKey(current, sit->second));
            if (cit == namedChildren.end()) return r;
            next = cit->second;
            isContainer = true;
        }
        if (next == -1) return r;
        if (last) {
            r.found = true;
            r.container = isContainer ? next : -1;
            (void)objectContainer;
            return r;
        }
        if (!isContainer) return r;
        current = next;
        path = path.substr(dot + 1);
    }
}

void ProgramLoader::State::resolveAll() {
    for (const PendingPath& p : pending) {
        Op& op = program.ops_[program.containers_[static_cast<std::size_t>(p.container)].first +
                              static_cast<std::uint32_t>(p.local)];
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
            op.target.container = start.container;
            op.target.index = start.index;
            break;
        case PathUse::Choice:
            op.target.container = start.container;
            op.target.index = start.index;
            op.a = r.container;
            if ((op.flags & ChoiceOnceOnly) && r.container < 0)
                fail("the once-only choice target " + quoted(path) + " is not a container");
            break;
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
