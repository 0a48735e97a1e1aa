#pragma once
#include <cstdint>

namespace sim {

/// The seed of one run, from the command's seed and the run's index alone: whichever worker
/// plays a run, and whatever it played before, the run sees the same random streams. Every
/// strategy plays run i on the same seed, so they meet the same first draws.
inline std::uint64_t runSeed(std::uint64_t seed, std::uint64_t runIndex) {
    // splitmix64 over the pair, so neighbouring indices give unrelated seeds.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + runIndex + 0x632BE59BD9B4E019ull;
    for (int round = 0; round < 2; ++round) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        z += runIndex;
    }
    return z;
}

/// The seed of the strategy's own choices in a run, apart from the game's.
inline std::uint64_t strategySeed(std::uint64_t seedOfRun) { return runSeed(seedOfRun, 0x5157ull); }

} // namespace sim
