#pragma once
#include <cstdint>

#include "game/random/Draw.h"

namespace game {

/// The day's novela type, as `tipoNovela` holds it. Per-type tables (pictures, option lists)
/// are indexed by type - 1; an actor fits the day when its actor type equals the novela type.
namespace novela {
constexpr std::int32_t kUndecided = 0;
constexpr std::int32_t kRomance = 1;
constexpr std::int32_t kDrama = 2;
constexpr std::int32_t kSuspense = 3;
constexpr std::int32_t kComedy = 4;
constexpr std::int32_t kTypes = 4;

/// Whether `type` is one of the four decided types.
constexpr bool isDecided(std::int32_t type) { return type >= kRomance && type <= kComedy; }
} // namespace novela

/// How many times each plain genre was pressed when the board locks.
struct GenrePresses {
    std::int32_t romance = 0;
    std::int32_t drama = 0;
    std::int32_t suspense = 0;
    std::int32_t comedy = 0;
};

/// The novela type that the counted presses give: a pair of genres pressed twice each is a
/// coin toss between them (romance against suspense loses two to one), else the first genre
/// pressed at least twice, else chance with romance twice as likely as the others. Only the
/// draws that a rule needs are taken from `draw`.
std::int32_t decideNovelaType(const GenrePresses& presses, const Draw& draw);

} // namespace game
