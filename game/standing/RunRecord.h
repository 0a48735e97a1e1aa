#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/standing/PlayerData.h"

namespace game {

class PlayerVariables;

/// One closed day of a run: the stats as they stood once its results were closed, which are
/// the figures the balance simulator reports for that day, and whether its script went corrupt.
struct DayFigures {
    NOVELA_RECORD(DayFigures)

    std::int32_t day = 0;
    std::int32_t money = 0;
    std::int32_t reputation = 0;
    std::int32_t rating = 0;
    std::int32_t goodActions = 0;
    bool corrupt = false;
};

/// What a run has been so far: each closed day's figures for the summary of its end, the day
/// it ended on, and the stats the day in play started with, which is what "Guardar" keeps (the
/// save holds five numbers and no phase, so a saved run goes on from the start of that day).
/// The day cycle tells it of corrupt days and of each close; the tutorial's day, day 0, counts
/// toward the start of day 1 but is not drawn.
class RunRecord : public engine::Component {
    NOVELA_COMPONENT(RunRecord)
public:
    /// Meaning of endDay while the run goes on.
    static constexpr std::int32_t kNotEnded = -1;

    PlayerVariables* stats = nullptr;
    /// The closed days from day 1 on, in order.
    std::vector<DayFigures> days;
    /// The day the record begins on: 1, or the saved day a continued run started from.
    std::int32_t firstDay = 1;
    /// The day in play when an end screen came up: the day being closed, when closing it ended
    /// the run; kNotEnded before.
    std::int32_t endDay = kNotEnded;
    /// The stats the day in play started with.
    PlayerData dayStart;

    bool ended() const { return endDay != kNotEnded; }
    /// The days the summary counts as played: every day up to the one the run ended on.
    std::int32_t daysPlayed() const { return ended() ? endDay : 0; }
    /// The corrupt days among the closed ones, from day 1 on.
    std::vector<std::int32_t> corruptDays() const;

    /// The day's script reached the results corrupt (it cost a good action).
    void markCorrupt(std::int32_t day);
    /// The results of DAY were closed: its figures are kept, and the next day starts from them
    /// unless an end screen came up.
    void closeDay(std::int32_t day);
    /// An end screen is up: notes the day in play, unless closing a day already did.
    void noteEnd();

    /// Takes the stats the run starts with, the saved day's for a continued run.
    void start() override;

private:
    bool endOnShow() const;

    // Corruption is told when the results open, before the day has figures of its own.
    std::int32_t corruptDay_ = kNotEnded;
};

} // namespace game
