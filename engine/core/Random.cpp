#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct ProcessRandom {
    std::uint64_t seed;
    std::uint64_t generatorsMade = 0;
    RandomGenerator engineRange;

    explicit ProcessRandom(std::uint64_t s) : seed(s), engineRange(s) {}
};

ProcessRandom& state() {
    static ProcessRandom process{std::random_device{}() | (std::uint64_t(std::random_device{}()) << 32)};
    return process;
}

} // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(Random::nextGeneratorSeed()) {}

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    for (auto& word : s_) word = splitmix(seed);
}

void Random::seed(std::uint64_t seed) { state() = ProcessRandom(seed); }

std::uint64_t Random::processSeed() { return state().seed; }

int Random::range(int a, int b) { return state().engineRange.range(a, b); }

std::uint64_t Random::nextGeneratorSeed() {
    auto& s = state();
    // Mix the counter in so generators made in a row are unrelated, and keep them apart from
    // the engine range, which uses the bare seed.
    std::uint64_t x = s.seed ^ 0xA0761D6478BD642Full;
    x += ++s.generatorsMade * 0xE7037ED1A0B428DBull;
    return splitmix(x);
}

} // namespace engine
