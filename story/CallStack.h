#pragma once

#include "story/Frame.h"

#include <vector>

namespace story {

/// The threads of the flow, each a stack of frames; the last thread is the one running.
class CallStack {
public:
    /// A single thread with one frame at start.
    explicit CallStack(Pointer start = {});

    /// Drops everything and starts again with a single frame at the start pointer.
    void reset();
    /// The running frame.
    Frame& current() { return threads_.back().frames.back(); }
    const Frame& current() const { return threads_.back().frames.back(); }
    /// The running thread.
    Thread& thread() { return threads_.back(); }
    const Thread& thread() const { return threads_.back(); }
    /// Frames of the running thread.
    std::vector<Frame>& frames() { return threads_.back().frames; }
    const std::vector<Frame>& frames() const { return threads_.back().frames; }
    /// Pushes a frame that continues from the current pointer.
    void push(FrameType type, std::int32_t outputLength);
    /// True when the running thread has more than its base frame.
    bool canPop() const { return threads_.back().frames.size() > 1; }
    /// True when the top frame can be popped and is of this type.
    bool canPop(FrameType type) const { return canPop() && current().type == type; }
    /// Removes the top frame.
    void pop() { threads_.back().frames.pop_back(); }
    /// Starts a copy of the running thread (a story thread, "<-").
    void pushThread();
    /// True when a thread other than the base one is running.
    bool canPopThread() const { return threads_.size() > 1; }
    /// Number of threads, the base one included.
    std::size_t threadCount() const { return threads_.size(); }
    /// Ends the running thread.
    void popThread() { threads_.pop_back(); }
    /// A copy of the running thread, as a choice keeps it.
    Thread fork();
    /// Replaces all threads by this one (taking a choice).
    void setThread(const Thread& t);
    /// Number of frames in the running thread.
    std::size_t depth() const { return threads_.back().frames.size(); }

private:
    Pointer start_;
    std::vector<Thread> threads_;
    std::int32_t threadCounter_ = 0;
};

} // namespace story
