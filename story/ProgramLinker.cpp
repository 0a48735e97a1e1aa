#include "story/ProgramLinker.h"

#include "story/StoryError.h"

#include <charconv>
#include <string>
#include <utility>

namespace story {
namespace {

// Shuffles are seeded from the sum of the UTF-16 units of the container's path, so names
// outside ASCII have to be counted the way a UTF-16 string would hold them.
std::uint32_t utf16UnitSum(std::string_view s) {
    // The sum wraps at 32 bits. A two-byte example: C3 A9 gives 0x03, shifted up six bits and
    // joined with 0x29, which is 0xE9, so it adds 233.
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
        // A sequence cut short by the end of the string is read only as far as its bytes go.
        if (i + len > s.size()) len = s.size() - i;
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        // Beyond 0xFFFF a character takes two UTF-16 units: U+1F600 leaves 0xF600, which splits
        // into 0xD83D and 0xDE00, and both are added.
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

} // namespace

std::uint64_t ProgramLinker::childKey(std::int32_t parent, std::int32_t nameString) {
    // The parent goes in the upper half and the name in the lower: parent 2 and name 5 give
    // 0x200000005. Casting to 32 bits unsigned first keeps a negative id from spreading its sign
    // over the other half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(parent)) << 32) | static_cast<std::uint32_t>(nameString);
}

// The position in containerName_ is the container's id, so this has to be called once for each
// container, in id order.
void ProgramLinker::addContainer(std::int32_t nameString) { containerName_.push_back(nameString); }

void ProgramLinker::nameContainer(std::int32_t container, std::int32_t parent, std::int32_t nameString) {
    // Replaces the name given to addContainer. The root has no parent, so its name is not entered
    // in the map.
    containerName_[static_cast<std::size_t>(container)] = nameString;
    if (parent >= 0) placeNamedChild(parent, nameString, container);
}

std::int32_t ProgramLinker::placeNamedChild(std::int32_t parent, std::int32_t nameString, std::int32_t child) {
    // emplace leaves an existing entry alone, so the first holder of a name keeps it, and the
    // caller detects a clash by comparing the returned id with child.
    return namedChildren_.emplace(childKey(parent, nameString), child).first->second;
}

void ProgramLinker::addPath(std::int32_t container, std::int32_t local, std::int32_t path, PathUse use) {
    pending_.push_back({container, local, path, use});
}

void ProgramLinker::addListLiteral(std::int32_t literal, std::vector<ListItemName> items, std::vector<std::int32_t> origins) {
    pendingLists_.push_back({literal, std::move(items), std::move(origins)});
}

void ProgramLinker::link() {
    computePathHashes();
    assignGlobals();
    resolveAll();
    resolveLists();
    resolveExternals();
}

void ProgramLinker::resolveLists() {
    // With no LISTs and no list values listItemOfName_ stays empty, and Program then answers -1
    // for every name.
    if (program_.listOrigins_.empty() && pendingLists_.empty()) return;
    // Items by (LIST name, item name) string ids, for the list values written in the story.
    std::unordered_map<std::uint64_t, std::int32_t> itemOf;
    // Items by the names a variable reference may give them: "red" (the last LIST that has one
    // wins, as in the reference player) and "colours.red".
    std::unordered_map<std::string, std::int32_t> itemOfName;
    for (std::int32_t item = 0; item < program_.listItemCount(); ++item) {
        const ListItemInfo& info = program_.listItems_[static_cast<std::size_t>(item)];
        const std::int32_t origin = program_.listOrigins_[static_cast<std::size_t>(info.origin)].name;
        itemOf[childKey(origin, info.name)] = item;
        const std::string name(program_.text(info.name));
        // With colours.red as item 0 and moods.red as item 5, "red" ends up as 5, while each full
        // name keeps its own item.
        itemOfName[name] = item;
        itemOfName[std::string(program_.text(origin)) + "." + name] = item;
    }
    for (PendingList& pending : pendingLists_) {
        InkList list;
        for (const ListItemName& written : pending.items) {
            const std::string full = std::string(program_.text(written.origin)) + "." + std::string(program_.text(written.item));
            auto it = itemOf.find(childKey(written.origin, written.item));
            if (it == itemOf.end()) throw StoryError("the list item " + quoted(full) + " is in no LIST of the story");
            // The value lives in the LIST; the one written here is only compared with it and not
            // stored.
            if (written.value != program_.listItem(it->second).value)
                throw StoryError("the list item " + quoted(full) + " has the value " + std::to_string(written.value) +
                                 " here and " + std::to_string(program_.listItem(it->second).value) + " in its LIST");
            if (!list.contains(it->second)) list.items.push_back(it->second);
        }
        // Origins are kept apart from the items, so a list without items still knows its LISTs.
        for (std::int32_t name : pending.origins) {
            const std::int32_t origin = program_.listOriginNamed(program_.text(name));
            if (origin < 0) throw StoryError("a list value belongs to " + quoted(program_.text(name)) + ", which is no LIST of the story");
            list.origins.push_back(origin);
        }
        program_.listLiterals_[static_cast<std::size_t>(pending.literal)] = Value::makeList(list);
    }
    pendingLists_.clear();
    if (itemOfName.empty()) return;
    program_.listItemOfName_.assign(program_.names_.size(), -1);
    for (std::size_t name = 0; name < program_.names_.size(); ++name) {
        auto it = itemOfName.find(std::string(program_.name(static_cast<std::int32_t>(name))));
        if (it != itemOfName.end()) program_.listItemOfName_[name] = it->second;
    }
}

void ProgramLinker::resolveExternals() {
    // An EXTERNAL function's stand-in is the knot of its name at the top of the story.
    for (ExternalInfo& e : program_.externals_) {
        auto it = namedChildren_.find(childKey(Program::root, e.name));
        e.fallback = it == namedChildren_.end() ? -1 : it->second;
    }
}

void ProgramLinker::computePathHashes() {
    // Parents always get smaller ids than their children, so one forward pass sees each parent first.
    auto& cs = program_.containers_;
    // The root, id 0, keeps the hash 0 and adds nothing to the paths below it.
    for (std::size_t id = 1; id < cs.size(); ++id) {
        ContainerInfo& c = cs[id];
        const ContainerInfo& p = cs[static_cast<std::size_t>(c.parent)];
        std::uint32_t component;
        std::int32_t nm = containerName_[id];
        c.name = nm;
        if (nm >= 0) {
            component = utf16UnitSum(program_.text(nm));
        } else {
            component = utf16UnitSum(std::to_string(c.indexInParent));
        }
        // Children of the root get no dot, as their path starts with their own component. The path
        // "a.0" adds up to 97 + 46 + 48 = 191.
        c.pathHash = p.pathHash + component + (c.parent == Program::root ? 0u : static_cast<std::uint32_t>('.'));
    }
    const std::string_view globals = "global decl";
    // A name that was never interned belongs to no container, so globalDecl_ then keeps its -1.
    const std::int32_t name = strings_.find(globals, TextIndex::hashOf(globals));
    if (name < 0) return;
    auto it = namedChildren_.find(childKey(Program::root, name));
    if (it != namedChildren_.end()) program_.globalDecl_ = it->second;
}

void ProgramLinker::assignGlobals() {
    std::vector<std::int32_t> slotOfName(program_.names_.size(), -1);
    // Slots follow the order of first declaration: x, y, x gives x slot 0, y slot 1 and a count of
    // 2.
    for (auto nameId : globalNames_) {
        auto& slot = slotOfName[static_cast<std::size_t>(nameId)];
        if (slot < 0) slot = program_.globalCount_++;
    }
    for (const ContainerInfo& c : program_.containers_) {
        for (std::uint32_t i = 0; i < c.size; ++i) {
            Op& op = c.ops[i];
            // In these three kinds of op, a holds a name id. The a and b of a divert to a fixed
            // path hold a place instead and must be left alone.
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
    program_.globalSlotOfName_ = std::move(slotOfName);
}

// Follows the path one component at a time: "^" goes to the parent, digits pick an op by index,
// and anything else is looked up as a named child. A step that fails returns with found still
// false, and the caller reports it. For "knot.2" lookedIn is knot and index is 2, and container is
// set only if that op holds a container. In ".^.^.b" the first "^" is from itself and the second
// its parent.
ProgramLinker::Resolved ProgramLinker::resolve(std::string_view path, std::int32_t from) const {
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
        const ContainerInfo& c = program_.containers_[static_cast<std::size_t>(current)];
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
            // An index too large for 64 bits and one past the end both count as not found.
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
            const std::int32_t name = strings_.find(comp, TextIndex::hashOf(comp));
            if (name < 0) return r;
            auto cit = namedChildren_.find(childKey(current, name));
            if (cit == namedChildren_.end()) return r;
            next = cit->second;
            isContainer = true;
        }
        // Here -1 means "^" was taken at the root. A plain item carries -2 so that it gets past
        // this test and can still end a path.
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

void ProgramLinker::resolveAll() {
    for (const PendingPath& p : pending_) {
        Op& op = program_.containers_[static_cast<std::size_t>(p.container)].ops[p.local];
        std::string_view path = program_.text(p.path);
        Resolved r = resolve(path, p.container);
        if (!r.found) throw StoryError("the path " + quoted(path) + " leads nowhere");
        // An index names a place inside a container; a name names a container, which flow enters at its start.
        Pointer start;
        if (r.lastIsIndex) {
            start = {r.lookedIn, r.index};
        } else if (r.container >= 0) {
            start = {r.container, 0};
        } else {
            throw StoryError("the path " + quoted(path) + " does not lead to a container");
        }
        switch (p.use) {
        case PathUse::Divert:
            op.a = start.container;
            op.b = start.index;
            break;
        case PathUse::Choice: {
            // op.a stays the index of the choice point; the resolved place goes into the table
            // entry.
            ChoicePointInfo& choice = program_.choicePoints_[static_cast<std::size_t>(op.a)];
            choice.target = start;
            choice.onceContainer = r.container;
            if ((op.flags & ChoiceOnceOnly) && r.container < 0)
                throw StoryError("the once-only choice target " + quoted(path) + " is not a container");
            break;
        }
        case PathUse::DivertTarget: {
            DivertTarget& t = program_.divertTargets_[static_cast<std::size_t>(op.a)];
            // A name points at the container itself: "knot" gives {knot, -1}, where a direct
            // divert gets {knot, 0}. When an index leads to a plain op, countContainer is -1.
            t.pointer = r.lastIsIndex ? start : Pointer{r.container, -1};
            t.countContainer = r.container;
            break;
        }
        case PathUse::ReadCount:
            if (r.container < 0) throw StoryError("the read count path " + quoted(path) + " is not a container");
            op.a = r.container;
            break;
        }
    }
}

} // namespace story
