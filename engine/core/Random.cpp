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

std::uint64_t entropySeed() {
    std::random_device device;
    return device() | (std::uint64_t(device()) << 32);
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    for (auto& word : s_) word = splitmix(seed);
}

Random::Random() : Random(entropySeed()) {}

Random::Random(std::uint64_t seed) : seed_(seed), engineRange_(seed) {}

void Random::reseed(std::uint64_t seed) { *this = Random(seed); }

std::uint64_t Random::nextGeneratorSeed() {
    // Mix the counter in so generators made in a row are unrelated, and keep them apart from
    // the engine range, which uses the bare seed.
    std::uint64_t x = seed_ ^ 0xA0761D6478BD642Full;
    x += ++generatorsMade_ * 0xE7037ED1A0B428DBull;
    return splitmix(x);
}

} // namespace engine
