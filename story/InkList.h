#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class Program;

/// A list value: items of the story's LISTs, each at most once, in the order they were added,
/// which LIST_RANDOM and the ties of LIST_MIN and LIST_MAX follow; and, for a list that is
/// empty, the LISTs it still belongs to, so LIST_ALL and LIST_INVERT know what to give.
struct InkList {
    std::vector<std::int32_t> items;   ///< item ids (Program::listItem)
    std::vector<std::int32_t> origins; ///< LIST ids an empty list keeps; unused while items has any

    /// The LISTs the list belongs to: those of its items in order of first appearance, or the
    /// kept ones when it is empty.
    std::vector<std::int32_t> originsIn(const Program& program) const;
    /// True when the item is in the list.
    bool contains(std::int32_t item) const;
    /// True when every item of other is in this list.
    bool containsAll(const InkList& other) const;
    /// The item with the smallest value (the first such), or -1 when empty.
    std::int32_t minItem(const Program& program) const;
    /// The item with the largest value (the first such), or -1 when empty.
    std::int32_t maxItem(const Program& program) const;
    /// The items ordered as they print: by value, and by the name of their LIST between equals.
    std::vector<std::int32_t> ordered(const Program& program) const;
    /// Appends the item names in printing order, separated by ", ".
    void appendText(const Program& program, std::string& out) const;
    /// Writes the list into out as bytes: the count of items, the items, then the kept LISTs.
    void pack(std::string& out) const;
    /// The list that pack() wrote.
    static InkList unpack(std::string_view packed);
    /// True when the list that pack() wrote has no items.
    static bool packedIsEmpty(std::string_view packed);
};

} // namespace story
