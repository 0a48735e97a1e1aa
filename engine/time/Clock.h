#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

/// The two clocks: real time, and game time, which runs at real time times the time scale
/// (0 stops it, as the pause menu does). Both advance once per frame.
class Clock {
public:
    /// The fastest game time may run; larger scales (infinity too) are taken as this.
    static constexpr double kMaxTimeScale = 1e6;

    /// Moves both clocks on by one frame of `realSeconds`.
    void advance(double realSeconds);
    /// Moves both clocks on to the real time `realTime` between two frames, game time by the
    /// same span times the time scale, as if the frames in between had passed with nothing to do
    /// (a simulated player who skips a wait). A time that is not later changes nothing; neither
    /// the frame count nor the last frame's deltas change.
    void jumpTo(double realTime);

    double realTime() const { return realTime_; }
    double gameTime() const { return gameTime_; }
    /// Real seconds of the last frame.
    double realDelta() const { return realDelta_; }
    /// Game seconds of the last frame.
    double gameDelta() const { return gameDelta_; }
    double timeScale() const { return timeScale_; }
    /// Sets the time scale. A negative or NaN scale stops game time: NaN would otherwise leave
    /// every wait for game seconds unending.
    void setTimeScale(double scale) { timeScale_ = scale >= 0 ? std::min(scale, kMaxTimeScale) : 0; }
    /// Frames begun so far; the first frame is frame 1.
    std::uint64_t frame() const { return frame_; }

private:
    double realTime_ = 0;
    double gameTime_ = 0;
    double realDelta_ = 0;
    double gameDelta_ = 0;
    double timeScale_ = 1;
    std::uint64_t frame_ = 0;
};

} // namespace engine
