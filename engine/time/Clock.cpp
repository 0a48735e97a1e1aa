/*
 * Adds each span to real time and, scaled, to game time.
 */
#include "engine/time/Clock.h"

namespace engine {

void Clock::advance(double realSeconds) {
    realDelta_ = realSeconds;
    gameDelta_ = realSeconds * timeScale_;
    realTime_ += realDelta_;
    gameTime_ += gameDelta_;
    ++frame_;
}

void Clock::jumpTo(double realTime) {
    // Written as a negation so that NaN returns here too.
    if (!(realTime > realTime_)) return;
    gameTime_ += (realTime - realTime_) * timeScale_;
    realTime_ = realTime;
}

} // namespace engine
