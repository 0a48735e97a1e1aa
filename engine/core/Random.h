#pragma once
#include <cstdint>

namespace engine {

/// A small, fast pseudo-random generator (xoshiro256**). Each instance has its own state, so
/// generators made at the same moment still differ: they are seeded from the process seed and
/// a counter, never from the clock.
class RandomGenerator {
public:
    /// Makes a generator with the next seed of the process.
    RandomGenerator();
    /// Makes a generator with a given seed (the same seed gives the same numbers).
    explicit RandomGenerator(std::uint64_t seed);

    /// An integer in [a, b); a when the range is empty.
    int range(int a, int b);
    /// A number in [0, 1).
    double unit();
    /// The next raw 64-bit value.
    std::uint64_t next();

private:
    std::uint64_t s_[4];
};

/// The process-wide random state: one seed from which the engine range and every generator
/// derive, so a run can be replayed by fixing the seed.
class Random {
public:
    /// Reseeds the engine range and every generator made from now on.
    static void seed(std::uint64_t seed);
    /// The seed in force (random at start-up unless fixed).
    static std::uint64_t processSeed();
    /// The engine's integer range [a, b); a when the range is empty.
    static int range(int a, int b);
    /// The seed for the next independent generator.
    static std::uint64_t nextGeneratorSeed();
};

} // namespace engine
