#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

class Log;

/// Runs the routines of every component: time and frame waits in the third phase of a frame,
/// end-of-frame waits in the fifth. A routine never resumes in the frame it suspended in,
/// except for an end-of-frame wait.
class Scheduler {
public:
    /// Who a routine belongs to (a component): stopping an owner's routines finds them by it.
    using Owner = const void*;

    /// A scheduler on CLOCK that logs a routine's failure to LOG.
    Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts a routine for `owner` and runs it up to its first wait.
    void start(Owner owner, Routine routine);
    /// Stops every routine of `owner` (one that is running stops at its next wait).
    void stopAll(Owner owner);
    /// Resumes routines whose frame or time wait is over.
    void resumeTimed();
    /// Resumes routines waiting for the end of the frame.
    void resumeEndOfFrame();
    /// Routines still waiting.
    int count() const;
    /// The real time at which the first waiting routine will be due: now for one that waits for
    /// the next frame or the end of a frame, the deadline for a real-time wait, and for a
    /// game-time wait the real time its deadline is reached at the present time scale (never,
    /// while the scale is 0). Nothing when no routine waits for anything that will come.
    std::optional<double> nextWakeTime() const;

private:
    struct Entry {
        Owner owner;
        Routine::Handle handle;
        Wait::Kind kind = Wait::Kind::NextFrame;
        double deadline = 0;
        std::uint64_t suspendedInFrame = 0;
        bool running = false;
        bool stopped = false;
    };

    void resume(Entry& entry);
    void schedule(Entry& entry);
    void finish(Entry& entry);
    void sweep();

    const Clock& clock_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int resuming_ = 0;
};

} // namespace engine
