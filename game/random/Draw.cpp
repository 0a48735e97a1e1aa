#include "game/random/Draw.h"

#include <memory>

#include "engine/core/Random.h"

namespace game {

Draw engineDraw() {
    return [](int a, int b) { return engine::Random::range(a, b); };
}

Draw ownGenerator() {
    // Shared so that copies of the draw go on with the same sequence instead of repeating it.
    auto generator = std::make_shared<engine::RandomGenerator>();
    return [generator](int a, int b) { return generator->range(a, b); };
}

DrawMaker ownGenerators() {
    return [] { return ownGenerator(); };
}

} // namespace game
