/*
 * Keeps the history of a run from the stat block: the stats the current day began with, the
 * figures of each closed day and the day the run ended. A corrupt day is marked first and gets its
 * flag when closeDay files it; once an end is noted, further closes are ignored.
 */
#include "game/standing/RunRecord.h"

#include "engine/scene/Describe.h"
#include "game/standing/PlayerVariables.h"

namespace game {

void RunRecord::start() {
    if (!stats) return;
    // The stat block must have started already, or a continued run would be recorded from the
    // wrong figures.
    dayStart = PlayerData(*stats);
    firstDay = stats->cycle;
}

std::vector<std::int32_t> RunRecord::corruptDays() const {
    std::vector<std::int32_t> corrupt;
    for (const DayFigures& d : days)
        if (d.corrupt) corrupt.push_back(d.day);
    return corrupt;
}

void RunRecord::markCorrupt(std::int32_t day) { corruptDay_ = day; }

void RunRecord::closeDay(std::int32_t day) {
    if (!stats || ended()) return;
    if (day >= 1) {
        days.push_back({.day = day,
                        .money = stats->money,
                        .reputation = stats->reputation,
                        .rating = stats->rating,
                        .goodActions = stats->goodActions,
                        .corrupt = corruptDay_ == day});
    }
    // The mark is spent with each close: one for day 3 flags only closeDay(3).
    corruptDay_ = kNotEnded;
    // An ending screen comes up in AddCycle and dayStart copies the cycle as well, so the day must
    // have been moved on before this point.
    if (endOnShow()) endDay = day;
    else dayStart = PlayerData(*stats);
}

void RunRecord::noteEnd() {
    if (ended() || !stats) return;
    endDay = stats->cycle;
}

bool RunRecord::endOnShow() const { return stats && (stats->failureShown() || stats->endingShown()); }

void RunRecord::describe(engine::Describe<RunRecord>& d) {
    d.field("stats", &RunRecord::stats)
        .field("days", &RunRecord::days)
        .field("firstDay", &RunRecord::firstDay)
        .field("endDay", &RunRecord::endDay)
        .field("dayStart", &RunRecord::dayStart);
}

NOVELA_REGISTER(RunRecord)

void DayFigures::describe(engine::Describe<DayFigures>& d) {
    d.field("day", &DayFigures::day)
        .field("money", &DayFigures::money)
        .field("reputation", &DayFigures::reputation)
        .field("rating", &DayFigures::rating)
        .field("goodActions", &DayFigures::goodActions)
        .field("corrupt", &DayFigures::corrupt);
}

NOVELA_REGISTER_RECORD(DayFigures)

} // namespace game
