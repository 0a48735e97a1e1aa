/*
 * Reads a compiled ink story from JSON in one pass and builds the Program from it. Arrays become
 * containers, read by recursion; their strings, numbers and command objects become ops, which
 * gather in scratch lists and move to lasting blocks when the container closes. Strings, variable
 * names and numbers are interned, so ops carry only small ids. Paths, globals and list values may
 * refer to things that come later in the JSON, so they are handed to the linker, which settles
 * them after the last key. Errors throw, so load() returns a Program only once linking has
 * succeeded.
 */
#include "story/ProgramLoader.h"

#include "base/DoubleText.h"
#include "story/CommandNames.h"
#include "story/JsonReader.h"
#include "story/ProgramLinker.h"
#include "story/StoryError.h"
#include "story/TextIndex.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace story {
namespace {

using Json = JsonReader::Type;
using Key = CommandNames::Key;
using PathUse = ProgramLinker::PathUse;

constexpr std::int64_t kFormatVersion = 21;
// Ops are handed out in blocks of this many; a container bigger than that gets a block of its own.
constexpr std::size_t kOpBlock = 16 * 1024;
// More than any story needs; a LIST or list value beyond it is runaway content.
constexpr std::size_t kMaxListItems = 100000;
constexpr std::int64_t kMaxExternalArgs = 100;

[[noreturn]] void fail(const std::string& message) { throw StoryError(message); }

} // namespace

// Everything one load needs, dropped when the load is over. The linker refers to the stringIds
// inside the same State, so a State must not be copied or moved. The buffers key, text and
// commandValue are shared by all depths of the recursion: reading a child container may overwrite
// them, so whatever is needed afterwards has to be interned first.
struct ProgramLoader::State {
    Program& program;
    JsonReader& json;
    TextIndex stringIds;
    ProgramLinker linker;
    std::unordered_map<std::int32_t, std::int32_t> nameOfString;   // string id -> name id
    std::unordered_map<std::uint64_t, std::int32_t> numberIds;      // bits of a double -> number id
    std::unordered_map<std::int32_t, std::int32_t> externalOfName; // string id -> external id
    std::deque<std::vector<Op>> scratch;      // ops of the containers being read, one list per depth (a deque keeps them in place)
    std::size_t depth = 0;
    Op* openBlock = nullptr;                  // the block small containers are placed in
    std::size_t blockUsed = 0;                // ops taken from it
    std::string key;                          // scratch for object keys
    std::string text;                         // scratch for string values
    std::string commandValue;                 // scratch for the value of a command key
    std::vector<ProgramLinker::ListItemName> listItems; // scratch for the items of a list value
    std::vector<std::int32_t> listOrigins;              // and the LISTs it keeps

    State(Program& p, JsonReader& reader)
        : program(p), json(reader), stringIds(p), linker(p, stringIds) {}

    // Gives equal strings one id. A new string is appended to chars_ and recorded by offset and
    // length, not by pointer, since chars_ may move when it grows.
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

    // Name ids are counted apart from string ids, so tables indexed by name id need room for
    // variable names only: the string with id 40 may be name 0.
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
        // Numbers are compared by their bits, so 0.0 and -0.0 stay two entries, which == would
        // merge.
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        auto [it, added] = numberIds.emplace(bits, static_cast<std::int32_t>(program.numbers_.size()));
        if (added) program.numbers_.push_back(value);
        return it->second;
    }

    // Copies the ops of a finished container to the place they keep. They lie side by side,
    // because Program::op counts from the first one. An empty container needs no place and gets
    // null.
    Op* storeOps(const std::vector<Op>& ops) {
        if (ops.empty()) return nullptr;
        if (ops.size() > kOpBlock) {
            program.opBlocks_.push_back(std::make_unique<Op[]>(ops.size()));
            std::copy(ops.begin(), ops.end(), program.opBlocks_.back().get());
            return program.opBlocks_.back().get();
        }
        // A container is not split over two blocks: with 16,000 of 16,384 ops taken, one of 500
        // opens a new block and the last 384 stay unused.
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

    // What one content object of a container says, gathered before its op is made.
    // Plain data, as the loader makes one for every object of the story; a list value's items
    // go to the State's listItems and listOrigins.
    struct ObjectFields {
        // Stays empty when the object holds no command, which marks it as the closing object of
        // its container.
        std::optional<Key> command;
        bool conditional = false, variable = false, reassign = false;
        std::int64_t choiceFlags = 0, contextIndex = -1, externalArgs = 0;
        bool sawNamed = false, sawTerminatorKey = false;
    };

    void readStory();
    void readListDefinitions();
    std::int32_t readContainer(std::int32_t parent, std::int32_t indexInParent, std::int32_t name);
    void readObject(std::int32_t self, std::vector<Op>& ops, bool& isTerminator, std::int32_t& ownName);
    void readObjectFields(std::int32_t self, ObjectFields& fields, std::int32_t& ownName);
    void readListItems();
    Op commandOp(std::int32_t self, std::int32_t local, const ObjectFields& fields);
    std::int32_t externalId(std::int32_t name);
    Op readString(std::string_view s);
    Op readNumber();
    std::int64_t readWholeNumber(std::string_view what);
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
            // The version has to come first, so that no content is read before its format is
            // known. listDefs may stand before or after the root.
            if (!sawVersion) fail("no inkVersion before the root container: not a compiled ink story");
            if (json.peek() != Json::Array) fail("the root of the story is not a container");
            readContainer(-1, -1, -1);
            sawRoot = true;
        } else if (key == "listDefs") {
            readListDefinitions();
        } else {
            json.skipValue();
        }
    }
    json.finish();
    if (!sawVersion) fail("no inkVersion: not a compiled ink story");
    if (!sawRoot) fail("no root container: not a compiled ink story");
    // Only now are all containers and LISTs known, so paths that lead forward can be resolved.
    linker.link();
}

// The whole text must be a decimal integer that fits 64 bits: "21" passes, while "21.0" and "2e1"
// leave characters unread and are refused.
std::int64_t ProgramLoader::State::readWholeNumber(std::string_view what) {
    const std::string_view raw = json.readNumber();
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || end != raw.data() + raw.size()) fail(quoted(what) + " is not a whole number: " + quoted(raw));
    return value;
}

// Reads one array with everything nested in it and returns its id. The id is taken before any
// child is read, so a parent's id is smaller than those of its children, which the linker and
// Program::containerAt count on. The ops grow in the scratch list of this depth, while children
// use the deeper lists, and they are stored once the closing entry has been seen.
std::int32_t ProgramLoader::State::readContainer(std::int32_t parent, std::int32_t indexInParent, std::int32_t name) {
    auto self = static_cast<std::int32_t>(program.containers_.size());
    program.containers_.push_back({});
    program.containers_.back().parent = parent;
    program.containers_.back().indexInParent = indexInParent;
    linker.addContainer(name);

    if (scratch.size() <= depth) scratch.emplace_back();
    ++depth;
    std::vector<Op>& ops = scratch[depth - 1];
    // An earlier container of this depth may have left its ops here; clearing them keeps the
    // memory for reuse.
    ops.clear();

    bool ended = false;
    std::int32_t ownName = -1;
    json.beginArray();
    while (json.nextElement()) {
        if (ended) fail("a container has content after its closing entry");
        // Taken before the element is read: an op made from it gets this index, and a nested
        // container records it as its place in the parent.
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

    // Looked up by id only now, because reading the children may have grown containers_ and moved
    // its entries.
    ContainerInfo& info = program.containers_[static_cast<std::size_t>(self)];
    info.ops = storeOps(ops);
    info.size = static_cast<std::uint32_t>(ops.size());
    --depth;

    if (ownName >= 0) {
        linker.nameContainer(self, parent, ownName);
    }
    return self;
}

// An object is either a command, which becomes one op, or the closing object, which adds none:
// readObjectFields has by then dealt with its name, flags and named content. Even an empty object
// counts as closing.
void ProgramLoader::State::readObject(std::int32_t self, std::vector<Op>& ops, bool& isTerminator,
                                      std::int32_t& ownName) {
    ObjectFields fields;
    readObjectFields(self, fields, ownName);
    if (!fields.command) {
        isTerminator = true;
        return;
    }
    if (fields.sawNamed || fields.sawTerminatorKey) fail("a command object also holds named content");
    ops.push_back(commandOp(self, static_cast<std::int32_t>(ops.size()), fields));
}

// Collects the keys in whatever order they come, since a mark such as the conditional one may
// stand before or after its command. Count flags and named containers take effect at once, while
// the fields of a command wait for commandOp.
void ProgramLoader::State::readObjectFields(std::int32_t self, ObjectFields& fields, std::int32_t& ownName) {
    auto expectType = [&](Json type, const char* what) {
        if (json.peek() != type) fail("the value of " + quoted(key) + " must be " + what);
    };
    auto setCommand = [&](Key k) {
        if (fields.command)
            fail("an object holds two commands: " + quoted(CommandNames::nameOf(*fields.command)) + " and " + quoted(key));
        fields.command = k;
    };

    json.beginObject();
    while (json.nextKey(key)) {
        const Key k = CommandNames::keyOf(key);
        if (CommandNames::isCommand(k)) {
            setCommand(k);
            expectType(Json::String, "a string");
            // Kept in a buffer of its own, because later keys of the same object overwrite key and
            // may overwrite text.
            json.readString(commandValue);
            continue;
        }
        switch (k) {
        case Key::ListValue:
            setCommand(k);
            expectType(Json::Object, "an object of list items");
            readListItems();
            break;
        case Key::ListOrigins:
            expectType(Json::Array, "an array of LIST names");
            listOrigins.clear();
            json.beginArray();
            while (json.nextElement()) {
                expectType(Json::String, "an array of LIST names");
                listOrigins.push_back(intern(json.readStringView(text)));
            }
            break;
        case Key::Conditional:
        case Key::VariableDivert:
        case Key::Reassignment:
            expectType(Json::Bool, "true or false");
            (k == Key::Conditional ? fields.conditional : k == Key::VariableDivert ? fields.variable : fields.reassign) =
                json.readBool();
            break;
        case Key::ChoiceFlags:
        case Key::ContextIndex:
        case Key::ExternalArgs:
            expectType(Json::Number, "a whole number");
            (k == Key::ChoiceFlags ? fields.choiceFlags : k == Key::ContextIndex ? fields.contextIndex : fields.externalArgs) =
                readWholeNumber(key);
            break;
        case Key::CountFlags:
            fields.sawTerminatorKey = true;
            expectType(Json::Number, "a whole number");
            // Only the three CountFlags bits are kept: 5 means CountVisits with CountStartOnly,
            // and 13 would be cut down to the same 5.
            program.containers_[static_cast<std::size_t>(self)].countFlags =
                static_cast<std::uint8_t>(readWholeNumber(key) & 7);
            break;
        case Key::Name:
            fields.sawTerminatorKey = true;
            expectType(Json::String, "a string");
            json.readString(text);
            ownName = intern(text);
            break;
        default: {
            if (json.peek() != Json::Array) fail("unknown key " + quoted(key) + " in a story object");
            fields.sawNamed = true;
            // The name must be interned before the child is read, as that may overwrite key.
            const std::int32_t nameId = intern(key);
            // The index is -1 because named content is no op in the list and is found by its name.
            const std::int32_t child = readContainer(self, -1, nameId);
            // A child whose own closing object states the same name is already entered under it by
            // now. That returns child itself and is no clash.
            if (linker.placeNamedChild(self, nameId, child) != child) fail("two containers in one place are named " + quoted(program.text(nameId)));
        }
        }
    }
}

void ProgramLoader::State::readListItems() {
    // {"colours.red": 1, ...}: items by their full name; the value repeats the LIST's own.
    std::vector<ProgramLinker::ListItemName>& items = listItems;
    // listOrigins is left alone here, because the "origins" of this same object may already have
    // been read into it.
    items.clear();
    json.beginObject();
    while (json.nextKey(key)) {
        const std::size_t dot = key.find('.');
        // The first dot divides the name, and both sides need at least one character:
        // "colours.red" passes, ".red" and "colours." do not.
        if (dot == std::string::npos || dot == 0 || dot + 1 == key.size())
            fail("the list item " + quoted(key) + " is not written as LIST.item");
        if (json.peek() != Json::Number) fail("the value of the list item " + quoted(key) + " must be a whole number");
        const std::int64_t value = readWholeNumber(key);
        const std::string_view full = key;
        items.push_back({intern(full.substr(0, dot)), intern(full.substr(dot + 1)), value});
        if (items.size() > kMaxListItems) fail("a list value holds more than " + std::to_string(kMaxListItems) + " items");
    }
}

// Makes the op for one command. Where the value is a path, the linker is told the container and
// index of the op and fills in the place later, so the caller must put the returned op at exactly
// index local of self.
Op ProgramLoader::State::commandOp(std::int32_t self, std::int32_t local, const ObjectFields& f) {
    Op op;
    switch (*f.command) {
    case Key::Divert:
    case Key::FunctionCall:
    case Key::TunnelCall:
        op.code = OpCode::Divert;
        if (f.conditional) op.flags |= DivertConditional;
        // A plain divert gets neither flag, a function call only DivertPushes, and a tunnel call
        // both DivertPushes and DivertTunnel.
        if (*f.command != Key::Divert) op.flags |= DivertPushes;
        if (*f.command == Key::TunnelCall) op.flags |= DivertTunnel;
        if (f.variable) {
            op.flags |= DivertVariableTarget;
            op.a = internName(commandValue);
            op.b = -1;
        } else {
            linker.addPath(self, local, intern(commandValue), PathUse::Divert);
        }
        break;
    case Key::External:
        op.code = OpCode::CallExternal;
        if (f.conditional) op.flags |= DivertConditional;
        // Tested before the count is narrowed to 32 bits; 0 to 100 pass.
        if (f.externalArgs < 0 || f.externalArgs > kMaxExternalArgs)
            fail("EXTERNAL function " + quoted(commandValue) + " takes " + std::to_string(f.externalArgs) +
                 " arguments (at most " + std::to_string(kMaxExternalArgs) + ")");
        op.a = externalId(intern(commandValue));
        op.b = static_cast<std::int32_t>(f.externalArgs);
        break;
    case Key::DivertTarget: {
        const std::int32_t path = intern(commandValue);
        op.code = OpCode::DivertTargetValue;
        // The op refers to its entry by index. The linker later fills in the entry and leaves a as
        // it is.
        op.a = static_cast<std::int32_t>(program.divertTargets_.size());
        program.divertTargets_.push_back({{}, -1, path});
        linker.addPath(self, local, path, PathUse::DivertTarget);
        break;
    }
    case Key::VariablePointer:
        op.code = OpCode::VariablePointerValue;
        op.a = internName(commandValue);
        if (f.contextIndex < -1 || f.contextIndex > 1'000'000) fail("a variable pointer has a context index out of range");
        op.b = static_cast<std::int32_t>(f.contextIndex);
        break;
    case Key::Choice:
        op.code = OpCode::ChoicePoint;
        // Only the low five bits are kept: 20 stays 20, and 52 is cut down to 20.
        op.flags = static_cast<std::uint8_t>(f.choiceFlags & 31);
        op.a = static_cast<std::int32_t>(program.choicePoints_.size());
        program.choicePoints_.push_back({});
        linker.addPath(self, local, intern(commandValue), PathUse::Choice);
        break;
    case Key::VariableReference:
        op.code = OpCode::VariableReference;
        op.a = internName(commandValue);
        op.b = -1;
        break;
    case Key::ReadCount:
        op.code = OpCode::ReadCountReference;
        linker.addPath(self, local, intern(commandValue), PathUse::ReadCount);
        break;
    case Key::GlobalAssignment:
    case Key::TempAssignment:
        op.code = OpCode::VariableAssignment;
        op.a = internName(commandValue);
        op.b = -1;
        // An assignment declares unless the object marks it as a reassignment. For a declared temp
        // the linker then sets the slot to -1, even if a global shares its name.
        if (!f.reassign) op.flags |= AssignNewDeclaration;
        if (*f.command == Key::GlobalAssignment) {
            op.flags |= AssignGlobalDeclaration;
            // Only a declaration makes a global; a reassignment sets whatever the name means then.
            if (!f.reassign) linker.addGlobal(op.a);
        }
        break;
    case Key::ListValue:
        op.code = OpCode::ListValue;
        // The literal starts as a default Value and gets its items in link(), since listDefs may
        // not have been read yet.
        op.a = static_cast<std::int32_t>(program.listLiterals_.size());
        program.listLiterals_.emplace_back();
        // "origins" may come before or after "list": both belong to this object only.
        linker.addListLiteral(op.a, std::move(listItems), std::move(listOrigins));
        // A moved-from vector has no promised content, so both are emptied before the next list
        // value uses them.
        listItems.clear();
        listOrigins.clear();
        break;
    default:  // the older encoding of a tag
        op.code = OpCode::LegacyTag;
        op.a = intern(commandValue);
        break;
    }
    return op;
}

// Calls to one function share an entry: for a name already known, emplace adds nothing and yields
// the earlier id. The fallback stays -1 until the linker looks for a knot of that name.
std::int32_t ProgramLoader::State::externalId(std::int32_t name) {
    auto [it, added] = externalOfName.emplace(name, static_cast<std::int32_t>(program.externals_.size()));
    if (added) program.externals_.push_back({name, -1});
    return it->second;
}

void ProgramLoader::State::readListDefinitions() {
    // {"colours": {"red": 1, "green": 2}, ...}
    if (json.peek() != Json::Object) fail("listDefs is not an object");
    json.beginObject();
    // A buffer of its own, because the items are read into key while the name of the LIST is still
    // needed for messages.
    std::string listName;
    while (json.nextKey(listName)) {
        if (json.peek() != Json::Object) fail("the LIST " + quoted(listName) + " is not an object of items");
        const std::int32_t name = intern(listName);
        const auto origin = static_cast<std::int32_t>(program.listOrigins_.size());
        // The items of a LIST are added in one run, so a first id and a count describe it: if
        // colours takes items 0 and 1, the next LIST starts at 2.
        const auto first = static_cast<std::int32_t>(program.listItems_.size());
        json.beginObject();
        while (json.nextKey(key)) {
            if (json.peek() != Json::Number) fail("the value of " + quoted(listName + "." + key) + " must be a whole number");
            const std::int64_t value = readWholeNumber(key);
            if (value < INT32_MIN || value > INT32_MAX) fail("the value of " + quoted(listName + "." + key) + " is out of range");
            // Two items of one name, or two LISTs, are a key given twice, which the reader refuses.
            const std::int32_t item = intern(key);
            if (program.listItems_.size() - static_cast<std::size_t>(first) >= kMaxListItems)
                fail("the LIST " + quoted(listName) + " has more than " + std::to_string(kMaxListItems) + " items");
            program.listItems_.push_back({origin, item, static_cast<std::int32_t>(value)});
        }
        program.listOrigins_.push_back({name, first, static_cast<std::int32_t>(program.listItems_.size()) - first});
    }
}

Op ProgramLoader::State::readString(std::string_view s) {
    Op op;
    // The leading "^" marks text and is dropped: "^hello" gives hello, and "^" alone gives an
    // empty text. Testing for it first keeps story text from being taken for a command.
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
    if (auto command = CommandNames::commandOf(s)) return *command;
    fail("unknown command " + quoted(s));
}

Op ProgramLoader::State::readNumber() {
    const std::string_view raw = json.readNumber();
    double value = 0;
    auto [end, ec] = base::readDouble(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || end != raw.data() + raw.size()) fail("the number " + quoted(raw) + " is out of range");
    Op op;
    // A written decimal point marks a float even when the value is whole ("2.0"); other numbers
    // are ints when whole, as a JavaScript reader of the same file would take them.
    const bool whole = std::floor(value) == value;
    // So "3" and "1e2" become ints, while "2.0" and "2.5" become floats. Both kinds keep their
    // value in the same number table, and only the code tells them apart.
    op.code = (raw.find('.') == std::string_view::npos && whole) ? OpCode::IntValue : OpCode::FloatValue;
    op.a = internNumber(value);
    return op;
}

} // namespace story
