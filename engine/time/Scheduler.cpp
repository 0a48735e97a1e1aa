#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

void Scheduler::start(Owner owner, Routine routine) {
    entries_.push_back(std::make_unique<Entry>(Entry{owner, routine.release()}));
    resume(*entries_.back());
    sweep();
}

void Scheduler::stopAll(Owner owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || e->stopped) continue;
        e->stopped = true;
        // A running routine is destroyed when it next suspends, never under its own feet.
        if (!e->running) finish(*e);
    }
    // Entries are swept after each resume pass, not here, because a pass may be walking them.
}

namespace {
// Clocks are sums of frame steps, and sixty steps of 1/60 s can fall short of a second by a
// rounding error; a wait of exactly that long must still end on that frame.
constexpr double kClockTolerance = 1e-9;
} // namespace

void Scheduler::resumeTimed() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.kind == Wait::Kind::EndOfFrame || e.suspendedInFrame == clock_.frame()) continue;
        const bool due = e.kind == Wait::Kind::NextFrame ||
                         (e.kind == Wait::Kind::RealSeconds && clock_.realTime() + kClockTolerance >= e.deadline) ||
                         (e.kind == Wait::Kind::GameSeconds && clock_.gameTime() + kClockTolerance >= e.deadline);
        if (due) resume(e);
    }
    sweep();
}

void Scheduler::resumeEndOfFrame() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && e.kind == Wait::Kind::EndOfFrame) resume(e);
    }
    sweep();
}

int Scheduler::count() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; }));
}

std::optional<double> Scheduler::nextWakeTime() const {
    std::optional<double> first;
    auto consider = [&first](double at) {
        if (!first || at < *first) first = at;
    };
    for (const auto& e : entries_) {
        if (e->stopped) continue;
        switch (e->kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::EndOfFrame: consider(clock_.realTime()); break;
        case Wait::Kind::RealSeconds: consider(std::max(e->deadline, clock_.realTime())); break;
        case Wait::Kind::GameSeconds:
            if (clock_.timeScale() > 0)
                consider(clock_.realTime() + std::max(0.0, e->deadline - clock_.gameTime()) / clock_.timeScale());
            break;
        }
    }
    return first;
}

void Scheduler::resume(Entry& e) {
    e.running = true;
    ++resuming_;
    e.handle.resume();
    --resuming_;
    e.running = false;
    auto& promise = e.handle.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& ex) {
            log_.error(std::string("A routine failed: ") + ex.what());
        } catch (...) {
            log_.error("A routine failed");
        }
        e.stopped = true;
    }
    if (e.stopped || e.handle.done()) {
        e.stopped = true;
        finish(e);
        return;
    }
    schedule(e);
}

void Scheduler::schedule(Entry& e) {
    const Wait& wait = e.handle.promise().wait;
    e.kind = wait.kind;
    e.suspendedInFrame = clock_.frame();
    if (wait.kind == Wait::Kind::RealSeconds) e.deadline = clock_.realTime() + wait.seconds;
    if (wait.kind == Wait::Kind::GameSeconds) e.deadline = clock_.gameTime() + wait.seconds;
}

void Scheduler::finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

void Scheduler::sweep() {
    // A routine that starts another one is itself being resumed by a pass over the entries.
    if (resuming_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->stopped && !e->running; }),
                   entries_.end());
}

} // namespace engine
