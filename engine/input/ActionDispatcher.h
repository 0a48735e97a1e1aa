#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputActionSet;

/// Passes each frame's device events to the action sets it holds, in the order they were added.
/// The engine owns one and runs it in the input phase, after the UI has had the pointer. It
/// does not own the sets: a set leaves it when removed or destroyed.
class ActionDispatcher {
public:
    ActionDispatcher() = default;
    ~ActionDispatcher();
    ActionDispatcher(const ActionDispatcher&) = delete;
    ActionDispatcher& operator=(const ActionDispatcher&) = delete;

    /// Adds a set (a set held by another dispatcher moves here); adding it twice keeps one entry.
    void add(InputActionSet& set);
    /// Removes a set; its held actions are canceled, since it will miss their releases.
    void remove(InputActionSet& set);
    /// Whether the set is held here.
    bool contains(const InputActionSet& set) const;

    /// Raises every held set's action events for the events, one event at a time across sets.
    void dispatch(const std::vector<InputEvent>& events);
    /// Passes one device event to every set.
    void dispatch(const InputEvent& event);

private:
    friend class InputActionSet;
    /// Lets go of a set without raising events (it is being destroyed).
    void detach(InputActionSet& set);

    std::vector<InputActionSet*> sets_;
};

} // namespace engine
