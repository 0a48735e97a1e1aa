/*
 * Holds the fixed word pools by actor type and hands them out by reference, so callers share one
 * copy.
 */
#include "game/casting/ActorWords.h"

#include <array>

#include "engine/i18n/Marks.h"

namespace game {
namespace {

const std::array<ActorWords, 4> kPools{{
    {NG_("Charming"), NG_("Seductive"), NG_("Flirty"), NG_("Confident"), NG_("Sweet")},
    {NG_("Provocative"), NG_("Manipulative"), NG_("Sassy"), NG_("Controlling"), NG_("Dissmissive")},
    {NG_("Shy"), NG_("Mysterious"), NG_("Kindhearted"), NG_("Dishonest"), NG_("Secretive")},
    {NG_("Feisty"), NG_("Sloppy"), NG_("Distraught"), NG_("Funny"), NG_("Dumb")},
}};

const ActorWords kNoWords;

} // namespace

const ActorWords& wordPoolOf(std::int32_t actorType) {
    // Types count from 1 and the array from 0: type 3 reads kPools[2], while 0 and 5 get the empty
    // list.
    return actorType >= 1 && actorType <= std::int32_t(kPools.size()) ? kPools[size_t(actorType - 1)] : kNoWords;
}

} // namespace game
