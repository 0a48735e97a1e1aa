#pragma once
#include <cstddef>

namespace headless {

/// The largest scenario file read; the game's are a few kilobytes.
inline constexpr std::size_t kMaxFileBytes = 1u << 20;
/// The most one command may run, so that a typo cannot stall a run: an hour of frames.
inline constexpr int kMaxFrames = 60 * 60 * 60;
inline constexpr double kMaxAdvanceSeconds = 60 * 60;
/// The fastest time scale a scenario may set.
inline constexpr double kMaxTimeScale = 100;

} // namespace headless
