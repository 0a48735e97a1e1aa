#include "game/random/Draw.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/services/Services.h"

namespace game {

Draw engineDraw(const engine::Component& owner) {
    return [&owner](int a, int b) { return owner.services().random().range(a, b); };
}

DrawMaker ownGenerators(const engine::Component& owner) {
    // An own generator takes the next seed of the engine; skipping one takes the seed alone.
    return {[&owner] { return Draw(owner.services().random().generator()); },
            [&owner] { static_cast<void>(owner.services().random().nextGeneratorSeed()); }};
}

std::size_t indexIn(std::size_t size, const Draw& draw) {
    const int last = int(size) - 1;
    return std::size_t(std::clamp(draw(0, last + 1), 0, last));
}

} // namespace game
