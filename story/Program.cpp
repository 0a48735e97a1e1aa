/*
 * Finds things in a loaded story by their text or value: a global, a container, a LIST or one of
 * its items. Each search walks the finished tables, changes nothing and answers -1 when nothing
 * matches, so a caller must test the result before using it as an id.
 */
#include "story/Program.h"

#include <charconv>

namespace story {

std::int32_t Program::globalNamed(std::string_view name) const {
    // Asked by the host now and then, never while playing: a walk over the names will do.
    for (std::size_t id = 0; id < names_.size(); ++id)
        if (globalSlot(static_cast<std::int32_t>(id)) >= 0 && this->name(static_cast<std::int32_t>(id)) == name)
            return static_cast<std::int32_t>(id);
    return -1;
}

// Goes down from the root one component at a time: "knot.0" finds the child named knot, then the
// container at index 0 of its content. An empty path gives the root.
std::int32_t Program::containerAt(std::string_view path) const {
    std::int32_t current = root;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        std::int32_t next = -1;
        std::uint32_t index = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
        if (ec == std::errc() && end == part.data() + part.size()) {
            const ContainerInfo& c = container(current);
            if (index < c.size && c.ops[index].code == OpCode::Container) next = c.ops[index].a;
        } else {
            // A parent has a smaller id than its children, so the search can start just past
            // current.
            for (std::int32_t id = current + 1; id < containerCount() && next < 0; ++id) {
                const ContainerInfo& c = container(id);
                if (c.parent == current && c.name >= 0 && text(c.name) == part) next = id;
            }
        }
        if (next < 0) return -1;
        current = next;
    }
    return current;
}

std::int32_t Program::listOriginNamed(std::string_view name) const {
    for (std::size_t id = 0; id < listOrigins_.size(); ++id)
        if (text(listOrigins_[id].name) == name) return static_cast<std::int32_t>(id);
    return -1;
}

std::int32_t Program::listItemWithValue(std::int32_t origin, double value) const {
    const ListOriginInfo& o = listOrigin(origin);
    for (std::int32_t i = o.firstItem; i < o.firstItem + o.itemCount; ++i)
        if (listItem(i).value == value) return i;
    return -1;
}

} // namespace story
