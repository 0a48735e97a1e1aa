/*
 * Maps each outcome to a fixed short name and back; the way back searches through the forward
 * mapping, so the names stand in one switch and the two directions agree.
 */
#include "platform/sim/Outcome.h"

namespace sim {

std::string_view outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Good: return "good";
    case Outcome::Neutral: return "neutral";
    case Outcome::Bad: return "bad";
    case Outcome::FailedReputation: return "failed-reputation";
    case Outcome::FailedMoney: return "failed-money";
    case Outcome::FailedRating: return "failed-rating";
    case Outcome::Stuck: return "stuck";
    }
    return "stuck";
}

std::optional<Outcome> outcomeNamed(std::string_view name) {
    for (Outcome o : kOutcomes)
        if (outcomeName(o) == name) return o;
    return std::nullopt;
}

} // namespace sim
