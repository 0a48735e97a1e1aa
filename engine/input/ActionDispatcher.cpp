#include "engine/input/ActionDispatcher.h"

#include <algorithm>

#include "engine/core/Snapshot.h"
#include "engine/input/InputActionSet.h"

namespace engine {

ActionDispatcher::~ActionDispatcher() {
    for (InputActionSet* s : sets_) s->dispatcher_ = nullptr;
}

void ActionDispatcher::add(InputActionSet& set) {
    if (set.dispatcher_ == this) return;
    if (set.dispatcher_) set.dispatcher_->remove(set);
    set.dispatcher_ = this;
    sets_.push_back(&set);
}

void ActionDispatcher::remove(InputActionSet& set) {
    if (set.dispatcher_ != this) return;
    detach(set);
    set.cancel();
}

void ActionDispatcher::detach(InputActionSet& set) {
    set.dispatcher_ = nullptr;
    sets_.erase(std::find(sets_.begin(), sets_.end(), &set));
}

bool ActionDispatcher::contains(const InputActionSet& set) const { return set.dispatcher_ == this; }

void ActionDispatcher::dispatch(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) dispatch(e);
}

void ActionDispatcher::dispatch(const InputEvent& e) {
    // Handlers may hide objects whose sets then leave, or show ones whose sets join: each
    // set that was here when the event came hears it if it is still here.
    const Snapshot<InputActionSet*, 8> due(sets_, [](InputActionSet* s) { return s; });
    for (InputActionSet* s : due)
        if (std::find(sets_.begin(), sets_.end(), s) != sets_.end()) s->handle(e);
}

} // namespace engine
