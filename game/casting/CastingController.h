#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "game/casting/Cast.h"
#include "game/random/Draw.h"

namespace game {

class PlayerVariables;

/// The cast roster: the men and women on offer for the studio's reputation. A studio of
/// reputation 1 gets the sixteen actors of quality 1; each further point (up to 5) moves the
/// offer one quality step up and keeps eight actors of the step below.
class CastingController : public engine::Component {
    NOVELA_COMPONENT(CastingController)
public:
    /// The reputations the roster is built for: one for each quality, so that a studio below
    /// the first is offered the lowest quality and one above the top quality the top.
    static constexpr std::int32_t kLowestReputation = 1;
    static constexpr std::int32_t kHighestReputation = Person::kTopQuality;

    std::int32_t reputation = 0;
    PlayerVariables* playerVariables = nullptr;
    CastList maleCast = std::make_shared<Cast>();
    CastList femaleCast = std::make_shared<Cast>();

    /// Makes a generator for each actor's words; tests hand in fixed ones.
    DrawMaker generators = ownGenerators(*this);

    /// Builds both lists for the stat block's reputation, kept within 1..5, after what they hold.
    void CastCreation();
    /// Makes every man of the table and appends those that a reputation within the roster's
    /// range selects; other values add none.
    void InitiateMaleCast(std::int32_t rep);
    /// The same for the women.
    void InitiateFemaleCast(std::int32_t rep);
    /// The roster's own lists, not copies.
    CastList GetMaleCast() const { return maleCast; }
    CastList GetFemaleCast() const { return femaleCast; }

    /// How many actors of a gender the roster's table holds.
    static constexpr std::size_t kTableSize = 80;
    /// Where ACTOR stands in its gender's table, counted in table order (block by block, quality
    /// 1 to 5, names left to right): the same for the same person at every casting, though each
    /// casting makes the actors anew. Nothing for an actor the table does not hold.
    static std::optional<std::size_t> tablePlace(const Person& actor);
    /// The quality of the actors at table PLACE.
    static std::int32_t tableQuality(std::size_t place);
    /// Whether some reputation's roster holds the actors at table places A and B both, so that
    /// one casting may offer them side by side.
    static bool offeredTogether(std::size_t a, std::size_t b);
};

} // namespace game
