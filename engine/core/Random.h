#pragma once
#include <cstdint>

namespace engine {

/// A small, fast pseudo-random generator (xoshiro256**). Each instance has its own state, so
/// generators made at the same moment still differ: they are seeded from their engine's seed
/// and a counter (Random::generator), never from the clock.
class RandomGenerator {
public:
    /// Makes a generator with a given seed (the same seed gives the same numbers).
    explicit RandomGenerator(std::uint64_t seed);

    /// An integer in [a, b); a when the range is empty.
    int range(int a, int b) {
        if (b <= a) return a;
        const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
        return int(std::int64_t(a) + std::int64_t(next() % span));
    }
    /// A number in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    /// The next raw 64-bit value. Defined here, since every draw of every minigame
    /// comes through it.
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

/// An engine's random state: one seed from which the engine range and every generator derive,
/// so a run can be replayed by fixing the seed. Each engine has its own, so engines side by side
/// draw their own sequences.
class Random {
public:
    /// Random sources on a seed from the system's entropy.
    Random();
    /// Random sources on SEED.
    explicit Random(std::uint64_t seed);

    /// Reseeds the engine range and every generator made from now on.
    void reseed(std::uint64_t seed);
    /// The seed in force.
    std::uint64_t seed() const { return seed_; }
    /// The engine's integer range [a, b); a when the range is empty.
    int range(int a, int b) { return engineRange_.range(a, b); }
    /// The seed for the next independent generator.
    std::uint64_t nextGeneratorSeed();
    /// A generator of its own, on the next independent seed.
    RandomGenerator generator() { return RandomGenerator(nextGeneratorSeed()); }

private:
    std::uint64_t seed_;
    std::uint64_t generatorsMade_ = 0;
    RandomGenerator engineRange_;
};

} // namespace engine
