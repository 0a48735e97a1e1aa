/*
 * Decides which containers a move in the story enters and records the visits in StoryMemory.
 * visit() applies a container's own count flags; visitEnteredByDivert() walks outwards from the
 * target and calls it for each container newly entered. The queries throw when the flags show that
 * a container is not counted, since its stored zero would be misleading.
 */
#include "story/VisitCounts.h"

#include "story/StoryError.h"

#include <algorithm>

namespace story {

void VisitCounts::visit(std::int32_t container, bool atStart, std::int32_t turn) {
    const ContainerInfo& c = program_.container(container);
    // Visits and turns have separate flags, so a container may record either one, both or neither.
    if (!(c.countFlags & CountStartOnly) || atStart) {
        if (c.countFlags & CountVisits) memory_.addVisit(container);
        if (c.countFlags & CountTurns) memory_.setTurnOfVisit(container, turn);
    }
}

void VisitCounts::visitEnteredByDivert(Pointer from, Pointer to, std::int32_t turn) {
    if (to.isNull() || to.index == -1) return;

    // Containers that held the previous position were not newly entered.
    ancestors_.clear();
    if (!from.isNull()) {
        std::int32_t a = from.container;
        const ContainerInfo& fc = program_.container(from.container);
        if (from.index < 0 || fc.size == 0) {
            a = from.container;
        } else if (static_cast<std::uint32_t>(from.index) < fc.size) {
            // A position resting on a nested container counts as inside it, so the chain starts at
            // that child and not at the container holding the position.
            const Op& o = program_.op(from.container, from.index);
            if (o.code == OpCode::Container) a = o.a;
        }
        for (; a >= 0; a = program_.container(a).parent) ancestors_.push_back(a);
    }

    const ContainerInfo& tc = program_.container(to.container);
    std::int32_t ancestor;
    bool childIsFirst;
    // An empty container has no content to point at, so the position stands for the container
    // itself and the walk begins at its parent.
    if (tc.size == 0) {
        ancestor = tc.parent;
        childIsFirst = tc.indexInParent == 0;
    } else if (static_cast<std::uint32_t>(to.index) < tc.size) {
        ancestor = to.container;
        childIsFirst = to.index == 0;
    } else {
        return;
    }

    // Stays true only while each step outwards came from the first element. For a target at index
    // 0 of a container that is itself at index 2 of its parent, the container is entered at its
    // start, but the parent and everything further out are not.
    bool allAtStart = true;
    while (ancestor >= 0) {
        const ContainerInfo& a = program_.container(ancestor);
        const bool known = std::find(ancestors_.begin(), ancestors_.end(), ancestor) != ancestors_.end();
        // The ancestors of a known container are known as well, so the walk can stop here. One
        // counted only at its start is still considered, because a jump back to its beginning
        // counts again even from inside it.
        if (known && !(a.countFlags & CountStartOnly)) break;
        const bool entering = a.size > 0 && childIsFirst && allAtStart;
        if (!entering) allAtStart = false;
        visit(ancestor, entering, turn);
        childIsFirst = a.indexInParent == 0;
        ancestor = a.parent;
    }
}

std::int32_t VisitCounts::visitCount(std::int32_t container) const {
    if (container < 0 || !(program_.container(container).countFlags & CountVisits))
        throw StoryError("read count for " + pathOf(container) + " unknown; the story may need compiling with visit counting");
    return memory_.visits(container);
}

std::int32_t VisitCounts::turnsSince(std::int32_t container, std::int32_t turn) const {
    if (!(program_.container(container).countFlags & CountTurns))
        throw StoryError("TURNS_SINCE() for " + pathOf(container) +
                         " unknown; the story may need compiling with visit counting");
    const std::int32_t last = memory_.turnOfVisit(container);
    // A last visit in turn -1 seen from turn 2 gives 3. The check for never must come first, as
    // subtracting INT32_MIN would overflow.
    return last == StoryMemory::never ? -1 : turn - last;
}

std::string VisitCounts::pathOf(std::int32_t container) const {
    if (container < 0) return "(no container)";
    std::vector<std::int32_t> chain;
    // Collects indexes from the container outwards, leaving out the root, then prints them in
    // reverse: index 2 inside index 0 of the root becomes "container 0.2".
    for (std::int32_t c = container; c > Program::root; c = program_.container(c).parent) chain.push_back(c);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += std::to_string(program_.container(*it).indexInParent);
    }
    return out.empty() ? "the top level" : "container " + out;
}

} // namespace story
