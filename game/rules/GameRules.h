#pragma once
#include <cstdint>

namespace game {

/// The two ends between which the stat block's bounded changes keep a stat.
struct StatRange {
    std::int32_t lowest;
    std::int32_t highest;
};

/// The numbers that decide how a run goes, in one table: a balance change is one line of a
/// table such as kClasico. Another way to play is another table of this shape beside it. What
/// follows from the shape of the content (the casting's name tables, the six production
/// selectors, the two costs of a day) stays with the code that holds that content.
struct GameRules {
    /// The stat block as a run starts.
    struct Stats {
        std::int32_t reputation;
        std::int32_t money;
        std::int32_t rating;
        std::int32_t goodActions;
        std::int32_t cycle;
    };

    // The stat block (PlayerVariables).
    Stats start;
    StatRange reputation;
    StatRange rating;
    StatRange goodActions;
    /// Money that reaches this grows no further; the day's revenue is added below it.
    std::int32_t moneyCap;
    /// Closing this day's results shows the ending instead of the next day.
    std::int32_t lastDay;
    /// The good actions that the good ending needs, and the neutral one; fewer: the bad one.
    std::int32_t goodEndingFrom;
    std::int32_t neutralEndingFrom;

    // The day (PhaseChange).
    /// How long the tutorial's title and each day's title stay up, in real seconds.
    double dayWaitSeconds;
    /// From this day on the phone brings a bad call once reputation is at or below the next.
    std::int32_t badCallsFromDay;
    std::int32_t badCallsAtReputation;
    /// A day scoring this or more raises reputation and rating; less lowers the rating.
    double goodDayScore;
    /// The results' figures per point of the day's score, and its fees per unit of the cast's
    /// summed value (Person::value).
    double ratingPerScore;
    double revenuePerScore;
    double actorFeePerValue;
    double productionCostPerValue;

    // The day's score (UICastingMinigame, AceptScene).
    /// Score per unit of value of each cast actor who fits the day's novela type.
    double scorePerFittingValue;
    /// What each production option still on the board adds to the score, by its kind.
    double positiveOptionScore;
    double negativeOptionScore;
    double corruptionOptionScore;
};

/// The design's rules, the game's way to play ("Clásico").
inline constexpr GameRules kClasico{
    .start = {.reputation = 1, .money = 200, .rating = 10, .goodActions = 0, .cycle = 1},
    .reputation = {0, 10},
    .rating = {0, 10},
    .goodActions = {-10, 10},
    .moneyCap = 99999,
    .lastDay = 10,
    .goodEndingFrom = 10,
    .neutralEndingFrom = 3,
    .dayWaitSeconds = 5,
    .badCallsFromDay = 2,
    .badCallsAtReputation = 0,
    .goodDayScore = 60,
    .ratingPerScore = 0.1,
    .revenuePerScore = 10,
    .actorFeePerValue = 100 * 0.5,
    .productionCostPerValue = 10,
    .scorePerFittingValue = 10,
    .positiveOptionScore = 25,
    .negativeOptionScore = -10,
    .corruptionOptionScore = 10,
};

} // namespace game
