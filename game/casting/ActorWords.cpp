/*
 * Holds one word pool for each of the four actor types and looks it up by type number.
 */
#include "game/casting/ActorWords.h"

#include <array>

namespace game {
namespace {

const std::array<ActorWords, 4> kPools{{
    {"Charming", "Seductive", "Flirty", "Confident", "Sweet"},
    {"Provocative", "Manipulative", "Sassy", "Controlling", "Dissmissive"},
    {"Shy", "Mysterious", "Kindhearted", "Dishonest", "Secretive"},
    {"Feisty", "Sloppy", "Distraught", "Funny", "Dumb"},
}};

const ActorWords kNoWords;

} // namespace

const ActorWords& wordPoolOf(std::int32_t actorType) {
    // Types count from 1, places from 0: type 4 reads kPools[3], while 0 or 5 gets kNoWords.
    return actorType >= 1 && actorType <= std::int32_t(kPools.size()) ? kPools[size_t(actorType - 1)] : kNoWords;
}

} // namespace game
