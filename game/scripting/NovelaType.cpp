#include "game/scripting/NovelaType.h"

namespace game {

std::int32_t decideNovelaType(const GenrePresses& p, const Draw& draw) {
    using namespace novela;
    // Each tie is settled by a draw in [1, 3): 1 gives the first genre of the pair, 2 the second.
    const auto toss = [&draw](std::int32_t first, std::int32_t second) { return draw(1, 3) == 1 ? first : second; };

    if (p.romance == 2 && p.drama == 2) return draw(1, 3);
    // Romance against suspense draws from [0, 3) and only a 1 gives romance.
    if (p.romance == 2 && p.suspense == 2) return draw(0, 3) == 1 ? kRomance : kSuspense;
    if (p.romance == 2 && p.comedy == 2) return toss(kRomance, kComedy);
    if (p.drama == 2 && p.suspense == 2) return toss(kDrama, kSuspense);
    if (p.drama == 2 && p.comedy == 2) return toss(kDrama, kComedy);
    if (p.suspense == 2 && p.comedy == 2) return toss(kSuspense, kComedy);

    if (p.romance >= 2) return kRomance;
    if (p.drama >= 2) return kDrama;
    if (p.suspense >= 2) return kSuspense;
    if (p.comedy >= 2) return kComedy;

    // No genre repeated: a draw in [0, 5) where 0 counts as romance too.
    const std::int32_t r = draw(0, 5);
    return r == 0 ? kRomance : r;
}

} // namespace game
