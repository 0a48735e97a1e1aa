#include "game/random/Draw.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace game {

Draw engineDraw() {
    return [](int a, int b) { return engine::Random::range(a, b); };
}

Draw ownGenerator() {
    return Draw(engine::RandomGenerator());
}

DrawMaker ownGenerators() {
    // An own generator takes the next seed of the process; skipping one takes the seed alone.
    return {[] { return ownGenerator(); }, [] { static_cast<void>(engine::Random::nextGeneratorSeed()); }};
}

std::size_t indexIn(std::size_t size, const Draw& draw) {
    const int last = int(size) - 1;
    return std::size_t(std::clamp(draw(0, last + 1), 0, last));
}

} // namespace game
