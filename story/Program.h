#pragma once

#include "story/InkList.h"
#include "story/Op.h"
#include "story/Pointer.h"
#include "story/TextFlags.h"
#include "story/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace story {

/// Bits of ContainerInfo::countFlags, as the compiler writes them in "#f".
enum CountFlags : std::uint8_t {
    CountVisits = 1,
    CountTurns = 2,
    CountStartOnly = 4,
};

/// One container of the story tree. Its content is ops[0, size).
struct ContainerInfo {
    Op* ops = nullptr;
    std::uint32_t size = 0;
    std::int32_t parent = -1;
    std::int32_t indexInParent = -1; ///< -1 for named-only content, which has no place in the parent's list
    std::uint32_t pathHash = 0;      ///< sum of the UTF-16 units of the container's path, which seeds shuffles
    std::int32_t name = -1;          ///< string id of its name, or -1
    std::uint8_t countFlags = 0;
};

/// A divert target value ({"^->": path}) with its place resolved.
struct DivertTarget {
    Pointer pointer;                ///< where a divert to it goes
    std::int32_t countContainer;    ///< container whose counts TURNS_SINCE and READ_COUNT read, or -1
    std::int32_t path;              ///< string id of the path as written, for equality and printing
};

/// A choice point's target and the container whose visits make a once-only choice disappear.
struct ChoicePointInfo {
    Pointer target;
    std::int32_t onceContainer = -1;
};

/// One item of a LIST: the LIST it belongs to, its name and its value.
struct ListItemInfo {
    std::int32_t origin;
    std::int32_t name;  ///< string id
    std::int32_t value;
};

/// A LIST definition: its name and its items, ids firstItem to firstItem + itemCount - 1.
struct ListOriginInfo {
    std::int32_t name;  ///< string id
    std::int32_t firstItem;
    std::int32_t itemCount;
};

/// A function the story declares EXTERNAL: its name, and the story's own function of that
/// name that stands in for it when the host binds none (or -1).
struct ExternalInfo {
    std::int32_t name;  ///< string id
    std::int32_t fallback = -1;
};

/// A loaded story: containers and their content, with every path resolved and every string interned.
class Program {
public:
    /// The container of the story's top level.
    static constexpr std::int32_t root = 0;

    /// Container by id.
    const ContainerInfo& container(std::int32_t id) const { return containers_[static_cast<std::size_t>(id)]; }
    /// Number of containers.
    std::int32_t containerCount() const { return static_cast<std::int32_t>(containers_.size()); }
    /// The op at index of container (index must be inside the container).
    const Op& op(std::int32_t container, std::int32_t index) const {
        return containers_[static_cast<std::size_t>(container)].ops[index];
    }
    /// Interned string by id.
    std::string_view text(std::int32_t id) const {
        const Span& s = strings_[static_cast<std::size_t>(id)];
        return {chars_.data() + s.offset, s.length};
    }
    /// Whitespace facts about an interned string.
    std::uint8_t textFlags(std::int32_t id) const { return strings_[static_cast<std::size_t>(id)].flags; }
    /// A number written in the story, by number id.
    double number(std::int32_t id) const { return numbers_[static_cast<std::size_t>(id)]; }
    /// Divert target value by id.
    const DivertTarget& divertTarget(std::int32_t id) const { return divertTargets_[static_cast<std::size_t>(id)]; }
    /// Choice point by id.
    const ChoicePointInfo& choicePoint(std::int32_t id) const { return choicePoints_[static_cast<std::size_t>(id)]; }
    /// Name of a variable by name id.
    std::string_view name(std::int32_t id) const { return text(names_[static_cast<std::size_t>(id)]); }
    /// Global slot of a variable name, or -1 when no global has that name.
    std::int32_t globalSlot(std::int32_t nameId) const {
        return nameId >= 0 && static_cast<std::size_t>(nameId) < globalSlotOfName_.size()
                   ? globalSlotOfName_[static_cast<std::size_t>(nameId)]
                   : -1;
    }
    /// Number of global variables.
    std::int32_t globalCount() const { return globalCount_; }
    /// The container that declares the globals, or -1.
    std::int32_t globalDeclarations() const { return globalDecl_; }
    /// The name id of the global variable called name, or -1.
    std::int32_t globalNamed(std::string_view name) const;
    /// The container a path of names and indices ("knot.stitch") leads to, or -1.
    std::int32_t containerAt(std::string_view path) const;

    /// LIST definition by id.
    const ListOriginInfo& listOrigin(std::int32_t id) const { return listOrigins_[static_cast<std::size_t>(id)]; }
    /// Number of LIST definitions.
    std::int32_t listOriginCount() const { return static_cast<std::int32_t>(listOrigins_.size()); }
    /// The LIST called name, or -1.
    std::int32_t listOriginNamed(std::string_view name) const;
    /// LIST item by id.
    const ListItemInfo& listItem(std::int32_t id) const { return listItems_[static_cast<std::size_t>(id)]; }
    /// Number of LIST items, of all LISTs.
    std::int32_t listItemCount() const { return static_cast<std::int32_t>(listItems_.size()); }
    /// The item of a LIST with this value (the first, should two share it), or -1.
    std::int32_t listItemWithValue(std::int32_t origin, double value) const;
    /// The LIST item a variable name stands for ("red" or "colours.red"), or -1.
    std::int32_t listItemOfName(std::int32_t nameId) const {
        return static_cast<std::size_t>(nameId) < listItemOfName_.size() ? listItemOfName_[static_cast<std::size_t>(nameId)] : -1;
    }
    /// A list value written in the story, by list literal id.
    const Value& listLiteral(std::int32_t id) const { return listLiterals_[static_cast<std::size_t>(id)]; }
    /// EXTERNAL function by id.
    const ExternalInfo& external(std::int32_t id) const { return externals_[static_cast<std::size_t>(id)]; }
    /// Number of EXTERNAL functions.
    std::int32_t externalCount() const { return static_cast<std::int32_t>(externals_.size()); }

private:
    friend class ProgramLinker;
    friend class ProgramLoader;

    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint8_t flags;
    };

    std::vector<ContainerInfo> containers_;
    // Ops live in blocks that never move, so containers point straight at them and a growing
    // story never copies (or briefly doubles) all of its content.
    std::vector<std::unique_ptr<Op[]>> opBlocks_;
    std::vector<double> numbers_;
    std::vector<DivertTarget> divertTargets_;
    std::vector<ChoicePointInfo> choicePoints_;
    std::vector<Span> strings_;
    std::vector<std::int32_t> names_; ///< string id of each variable name
    std::vector<std::int32_t> globalSlotOfName_;
    std::vector<ListOriginInfo> listOrigins_;
    std::vector<ListItemInfo> listItems_;
    std::vector<std::int32_t> listItemOfName_;  ///< by name id
    std::vector<Value> listLiterals_;
    std::vector<ExternalInfo> externals_;
    std::string chars_;
    std::int32_t globalCount_ = 0;
    std::int32_t globalDecl_ = -1;
};

} // namespace story
