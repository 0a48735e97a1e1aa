#include "engine/input/ActionEvent.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Snapshot.h"

namespace engine {

ActionEvent::Subscription ActionEvent::subscribe(Handler handler) {
    // Ids only tell subscriptions apart and say nothing of the engine, so one counter serves
    // every engine of the process; it is atomic since engines run on threads of their own.
    static std::atomic<Subscription> next{1};
    const Subscription id = next.fetch_add(1, std::memory_order_relaxed);
    subscribers_.push_back({id, std::move(handler)});
    return id;
}

bool ActionEvent::unsubscribe(Subscription id) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
    if (it == subscribers_.end()) return false;
    subscribers_.erase(it);
    return true;
}

void ActionEvent::raise(const InputActionContext& context) const {
    // Those subscribed when the event came; a handler may subscribe or unsubscribe others.
    const Snapshot<Subscription, 8> due(subscribers_, [](const Subscriber& s) { return s.id; });
    for (Subscription id : due) {
        const Subscriber* s = find(id);
        if (!s) continue;
        // A copy: the handler may unsubscribe itself, which would destroy it while it runs.
        const Handler handler = s->handler;
        handler(context);
    }
}

const ActionEvent::Subscriber* ActionEvent::find(Subscription id) const {
    for (const Subscriber& s : subscribers_)
        if (s.id == id) return &s;
    return nullptr;
}

} // namespace engine
