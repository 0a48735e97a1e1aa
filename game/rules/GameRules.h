#pragma once
#include <cstdint>

namespace game {

/// The two ends between which the stat block's bounded changes keep a stat.
struct StatRange {
    std::int32_t lowest;
    std::int32_t highest;
};

/// The numbers that decide how a run goes, in one table: a balance change is one line of a
/// table such as kClasico. Each way to play is a table of this shape (game/rules/GameMode.h
/// says which a run plays by). What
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

    // What Desafío adds; Clásico's values leave each of these out of play.
    /// How much both costs grow with each day after the first: 0.1 makes the tenth day's 1.9
    /// times the first's.
    double costGrowthPerDay;
    /// The actors' fee per unit of the cast's summed value squared, on top of the fee per value,
    /// so the best actors cost more than their worth.
    double actorFeePerValueSquared;
    /// How much the score a good day needs rises with each day after the first: the audience
    /// expects more as the novela goes on.
    double goodDayScorePerDay;
    /// A day with both costs paid earns its good action only when it was a good day.
    bool goodActionNeedsGoodDay;
    /// At each day's close, the chance of a scandal for each corrupt day since the last one
    /// broke, and the most the chance grows to.
    double scandalChancePerCorruptDay;
    double scandalChanceMost;
    /// What a scandal costs: reputation steps and money.
    std::int32_t scandalReputationLoss;
    std::int32_t scandalMoneyLoss;
    /// What music of the day's novela type adds to the score.
    double matchingMusicScore;
    /// Whether the phone's fan calls are those whose answers count (PhaseChange::answeredCalls),
    /// and what each reaction of the caller does: applause and boos to the day's score, praise
    /// and a complaint to reputation, in steps.
    bool fanAnswersCount;
    double applauseScore;
    double booScore;
    std::int32_t praiseReputation;
    std::int32_t complaintReputation;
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
    .costGrowthPerDay = 0,
    .actorFeePerValueSquared = 0,
    .goodDayScorePerDay = 0,
    .goodActionNeedsGoodDay = false,
    .scandalChancePerCorruptDay = 0,
    .scandalChanceMost = 0,
    .scandalReputationLoss = 0,
    .scandalMoneyLoss = 0,
    .matchingMusicScore = 0,
    .fanAnswersCount = false,
    .applauseScore = 0,
    .booScore = 0,
    .praiseReputation = 0,
    .complaintReputation = 0,
};

/// "Desafío": money can run out, corruption comes back to bite, and the music and the answers
/// on the phone count. docs/game-scene.md gives each value and why it has it.
inline constexpr GameRules kDesafio{
    .start = {.reputation = 3, .money = 500, .rating = 10, .goodActions = 0, .cycle = 1},
    .reputation = {0, 10},
    .rating = {0, 10},
    .goodActions = {-10, 10},
    .moneyCap = 99999,
    .lastDay = 10,
    .goodEndingFrom = 6,
    .neutralEndingFrom = 3,
    .dayWaitSeconds = 5,
    .badCallsFromDay = 2,
    .badCallsAtReputation = 1,
    .goodDayScore = 70,
    .ratingPerScore = 0.1,
    .revenuePerScore = 10,
    .actorFeePerValue = 70,
    .productionCostPerValue = 30,
    .scorePerFittingValue = 10,
    .positiveOptionScore = 25,
    .negativeOptionScore = -10,
    .corruptionOptionScore = 10,
    .costGrowthPerDay = 0.05,
    .actorFeePerValueSquared = 10,
    .goodDayScorePerDay = 6.5,
    .goodActionNeedsGoodDay = true,
    .scandalChancePerCorruptDay = 0.12,
    .scandalChanceMost = 0.6,
    .scandalReputationLoss = 2,
    .scandalMoneyLoss = 1000,
    .matchingMusicScore = 20,
    .fanAnswersCount = true,
    .applauseScore = 15,
    .booScore = -15,
    .praiseReputation = 1,
    .complaintReputation = 1,
};

} // namespace game
