/*
 * Answers questions about a list by looking up its items in the Program, and turns the list into a
 * string of 32-bit words and back. Sorting is done on copies, because the order of the items
 * themselves carries meaning. pack, unpack and packedIsEmpty share one layout, with the item count
 * in the first word. The words keep the machine's own byte order.
 */
#include "story/InkList.h"

#include "story/Program.h"

#include <algorithm>
#include <cstring>

namespace story {

std::vector<std::int32_t> InkList::originsIn(const Program& program) const {
    if (items.empty()) return origins;
    std::vector<std::int32_t> found;
    for (std::int32_t item : items) {
        const std::int32_t origin = program.listItem(item).origin;
        // Items from LISTs 2, 0 and 2 give {2, 0}.
        if (std::find(found.begin(), found.end(), origin) == found.end()) found.push_back(origin);
    }
    return found;
}

bool InkList::contains(std::int32_t item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

bool InkList::containsAll(const InkList& other) const {
    // Lists are short, but a story may build one of a whole long LIST: look up in a sorted copy then.
    constexpr std::size_t kShort = 16;
    if (items.size() <= kShort) {
        // An empty other passes, as there is no item to miss.
        return std::all_of(other.items.begin(), other.items.end(), [&](std::int32_t i) { return contains(i); });
    }
    std::vector<std::int32_t> sorted = items;
    // Sorted by id, not by value, since only membership counts here.
    std::sort(sorted.begin(), sorted.end());
    return std::all_of(other.items.begin(), other.items.end(),
                       [&](std::int32_t i) { return std::binary_search(sorted.begin(), sorted.end(), i); });
}

std::int32_t InkList::minItem(const Program& program) const {
    // -1 stands for "none yet", so the first item is taken without looking up best. The strict
    // comparison keeps the earlier of two equals: values 3, 1, 1 give the second item.
    std::int32_t best = -1;
    for (std::int32_t item : items)
        if (best < 0 || program.listItem(item).value < program.listItem(best).value) best = item;
    return best;
}

std::int32_t InkList::maxItem(const Program& program) const {
    std::int32_t best = -1;
    for (std::int32_t item : items)
        if (best < 0 || program.listItem(item).value > program.listItem(best).value) best = item;
    return best;
}

std::vector<std::int32_t> InkList::ordered(const Program& program) const {
    std::vector<std::int32_t> sorted = items;
    // Value 2 of LIST "a", value 1 of "b" and value 1 of "a" come out as a's 1, b's 1, a's 2.
    // Items equal in both value and LIST name stay in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::int32_t a, std::int32_t b) {
        const ListItemInfo& x = program.listItem(a);
        const ListItemInfo& y = program.listItem(b);
        if (x.value != y.value) return x.value < y.value;
        return program.text(program.listOrigin(x.origin).name) < program.text(program.listOrigin(y.origin).name);
    });
    return sorted;
}

namespace {

void putWord(std::string& out, std::int32_t word) {
    char bytes[sizeof word];
    std::memcpy(bytes, &word, sizeof word);
    out.append(bytes, sizeof word);
}

std::int32_t wordAt(std::string_view packed, std::size_t index) {
    std::int32_t word = 0;
    // A word that is not wholly inside the string reads as 0.
    if ((index + 1) * sizeof word <= packed.size()) std::memcpy(&word, packed.data() + index * sizeof word, sizeof word);
    return word;
}

} // namespace

void InkList::pack(std::string& out) const {
    out.clear();
    // An upper bound: the origins are counted even when items make them unnecessary.
    out.reserve((1 + items.size() + origins.size()) * sizeof(std::int32_t));
    putWord(out, static_cast<std::int32_t>(items.size()));
    for (std::int32_t item : items) putWord(out, item);
    if (items.empty())
        for (std::int32_t origin : origins) putWord(out, origin);
}

InkList InkList::unpack(std::string_view packed) {
    InkList list;
    const std::size_t words = packed.size() / sizeof(std::int32_t);
    // The stored count is kept within the words that are there. A negative one becomes 0, and a
    // count of 5 in a 12-byte string becomes 2, as one of its three words is the count itself.
    const auto count = std::min(static_cast<std::size_t>(std::max(wordAt(packed, 0), 0)), words > 0 ? words - 1 : 0);
    list.items.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) list.items.push_back(wordAt(packed, i));
    for (std::size_t i = count + 1; i < words; ++i) list.origins.push_back(wordAt(packed, i));
    return list;
}

bool InkList::packedIsEmpty(std::string_view packed) { return wordAt(packed, 0) == 0; }

void InkList::appendText(const Program& program, std::string& out) const {
    bool first = true;
    for (std::int32_t item : ordered(program)) {
        if (!first) out += ", ";
        out += program.text(program.listItem(item).name);
        first = false;
    }
}

} // namespace story
