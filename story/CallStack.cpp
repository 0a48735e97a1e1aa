/*
 * Implements the calls that build, copy or replace whole threads and frames. Copies are deep, so a
 * forked thread is unaffected by later pushes and pops.
 */
#include "story/CallStack.h"

namespace story {

CallStack::CallStack(Pointer start) : start_(start) { reset(); }

void CallStack::reset() {
    // The constructor arrives here with no threads, so this also creates the base one.
    threads_.resize(1);
    Thread& t = threads_[0];
    t.frames.resize(1);
    t.frames[0] = Frame{};
    t.frames[0].pointer = start_;
    t.previous = {};
    t.index = 0;
}

void CallStack::push(FrameType type, std::int32_t outputLength) {
    std::vector<Frame>& f = frames();
    Frame next;
    next.pointer = f.back().pointer;
    next.type = type;
    next.functionStartInOutput = outputLength;
    f.push_back(std::move(next));
}

void CallStack::pushThread() {
    Thread copy = threads_.back();
    // Shares its counter with fork(), and reset() leaves it running.
    copy.index = ++threadCounter_;
    threads_.push_back(std::move(copy));
}

Thread CallStack::fork() {
    Thread copy = threads_.back();
    copy.index = ++threadCounter_;
    return copy;
}

void CallStack::setThread(const Thread& t) {
    threads_.resize(1);
    threads_[0] = t;
}

} // namespace story
