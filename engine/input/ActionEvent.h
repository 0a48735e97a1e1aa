#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/InputActionContext.h"

namespace engine {

/// One event of an action (started, performed or canceled) and its subscribers, called in the
/// order they subscribed. A subscription is removed by the id it got, so a component removes
/// exactly its own in onDisable.
class ActionEvent {
public:
    using Handler = std::function<void(const InputActionContext&)>;
    /// Ids are never reused across events, so removing one never removes another's.
    using Subscription = std::uint64_t;

    /// Calls HANDLER on every raise until unsubscribed.
    Subscription subscribe(Handler handler);
    /// Removes one subscription; false when it is not one of this event's.
    bool unsubscribe(Subscription id);
    /// How many subscriptions there are.
    size_t subscriberCount() const { return subscribers_.size(); }

    /// Calls the handlers subscribed when it was raised that are still subscribed when their turn
    /// comes (handlers may subscribe and unsubscribe as they run).
    void raise(const InputActionContext& context) const;

private:
    struct Subscriber {
        Subscription id;
        Handler handler;
    };
    const Subscriber* find(Subscription id) const;

    std::vector<Subscriber> subscribers_;
};

} // namespace engine
