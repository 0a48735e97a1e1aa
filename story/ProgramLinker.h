#pragma once

#include "story/Program.h"
#include "story/TextIndex.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace story {

/// The second half of loading a story: once every container is read, ties the Program
/// together. Each path written in the story becomes the place it names, each global variable
/// gets its slot, each container gets the hash of its path that seeds its shuffles, list values
/// find their LIST items, and EXTERNAL functions find the ink functions that stand in for them.
/// The parser records here, while it reads, what linking will need.
class ProgramLinker {
public:
    /// What a path is used for, which decides what it must lead to and where the place goes.
    enum class PathUse : std::uint8_t { Divert, Choice, DivertTarget, ReadCount };

    /// Links program, whose strings strings finds by their text; both must outlive this.
    ProgramLinker(Program& program, const TextIndex& strings) : program_(program), strings_(strings) {}

    /// Records the container just read (ids come in order) with the string id of the name it
    /// has in its parent, or -1.
    void addContainer(std::int32_t nameString);
    /// Gives a container the name its closing object states, in the parent that holds it.
    void nameContainer(std::int32_t container, std::int32_t parent, std::int32_t nameString);
    /// Places a child container under its name in parent. Returns the container that holds
    /// the name there now: child, or the one that had it first.
    std::int32_t placeNamedChild(std::int32_t parent, std::int32_t nameString, std::int32_t child);
    /// Records the path (a string id) of the op at index local of container, for link().
    void addPath(std::int32_t container, std::int32_t local, std::int32_t path, PathUse use);
    /// Records a VAR= declaration of this variable name.
    void addGlobal(std::int32_t name) { globalNames_.push_back(name); }
    /// An item of a list value as written: string ids of its LIST and its own name, and its value.
    struct ListItemName {
        std::int32_t origin;
        std::int32_t item;
        std::int64_t value;
    };
    /// Records the items and kept LISTs (string ids) of a list value, which become the
    /// program's list literal of this id once the LISTs are known.
    void addListLiteral(std::int32_t literal, std::vector<ListItemName> items, std::vector<std::int32_t> origins);

    /// Links what was recorded. Throws StoryError for a path that leads nowhere or to the
    /// wrong kind of place.
    void link();

private:
    struct PendingPath {
        std::int32_t container;
        std::int32_t local;
        std::int32_t path;
        PathUse use;
    };
    struct Resolved {
        bool found = false;
        std::int32_t lookedIn = -1;  // container the last component was looked up in
        std::int32_t container = -1; // the object found, when it is a container
        bool lastIsIndex = false;
        std::int32_t index = -1;
    };

    static std::uint64_t childKey(std::int32_t parent, std::int32_t nameString);
    void computePathHashes();
    void assignGlobals();
    void resolveAll();
    void resolveLists();
    void resolveExternals();
    Resolved resolve(std::string_view path, std::int32_t from) const;

    Program& program_;
    const TextIndex& strings_;
    std::unordered_map<std::uint64_t, std::int32_t> namedChildren_; // (parent, name string) -> container
    std::vector<std::int32_t> containerName_;                       // string id of each container's name, or -1
    std::vector<PendingPath> pending_;
    std::vector<std::int32_t> globalNames_;                         // name ids declared with VAR=
    struct PendingList {
        std::int32_t literal;
        std::vector<ListItemName> items;
        std::vector<std::int32_t> origins;
    };
    std::vector<PendingList> pendingLists_;
};

} // namespace story
