#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace sim {

/// How a run ended: one of the three endings, one of the three failure screens, or stuck (the
/// player had nothing left to do and nothing was waiting, or the run passed its move limit).
enum class Outcome { Good, Neutral, Bad, FailedReputation, FailedMoney, FailedRating, Stuck };

inline constexpr std::array<Outcome, 7> kOutcomes{Outcome::Good,          Outcome::Neutral,     Outcome::Bad,
                                                  Outcome::FailedReputation, Outcome::FailedMoney, Outcome::FailedRating,
                                                  Outcome::Stuck};

/// The outcome's short name, as the report, the CSV and the chart write it.
std::string_view outcomeName(Outcome outcome);
/// The outcome of a short name, or nothing.
std::optional<Outcome> outcomeNamed(std::string_view name);

} // namespace sim
