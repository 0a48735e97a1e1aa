/*
 * Turns a finished run into the texts and charts of its summary. The show method is the one entry
 * that touches the scene: it reveals the object, then fills whichever texts and charts are set.
 * The sentences come from static functions that work on plain values and the rules alone, so they
 * can be built without a scene. They nest messages inside numbered slots, and a count picks the
 * singular or plural form.
 */
#include "game/ends/RunSummary.h"

#include <utility>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/ends/DayChart.h"
#include "game/rules/GameRules.h"
#include "game/standing/RunRecord.h"

namespace game {
namespace {

using engine::Message;

/// The figures of one stat at each closed day, as a chart draws them.
std::vector<DayChart::Figure> figuresOf(const RunRecord& record, std::int32_t DayFigures::*stat) {
    // The pointer to member picks the stat, so one loop serves money, reputation and rating. The
    // record's order is kept, though the chart does not need the days sorted.
    std::vector<DayChart::Figure> figures;
    figures.reserve(record.days.size());
    for (const DayFigures& d : record.days) figures.push_back({d.day, d.*stat});
    return figures;
}

void drawIfThere(DayChart* chart, const std::vector<DayChart::Figure>& figures) {
    if (chart) chart->draw(figures);
}

/// "3", "2 y 5", "1, 2 y 5".
Message listed(const std::vector<std::int32_t>& days) {
    // DAYS must not be empty, since back() is read below; corruptLine answers the empty case
    // before calling. For 2, 5 and 8 the loop builds "2, 5" and the last day joins it as "2, 5 y
    // 8". A single day skips the loop and is returned without the "y".
    Message most = Message::verbatim("");
    for (std::size_t i = 0; i + 1 < days.size(); ++i) most += Message::verbatim(i ? ", " : "") + Message::number(days[i]);
    const Message last = Message::number(days.back());
    if (days.size() == 1) return last;
    return Message::words("{0} y {1}").with({std::move(most), last});
}

// States the threshold behind an ending that was already decided; it does not check the good
// actions against it. With neutralEndingFrom 4 and goodEndingFrom 8, good reads "con 8 o más",
// neutral "de 4 a 7" and bad "con menos de 4". The neutral range ends one below the good threshold
// because that threshold itself already earns the good ending.
Message endingRule(RunSummary::Ending ending, const GameRules& rules) {
    switch (ending) {
    case RunSummary::Ending::Good:
        return Message::words("con {0} o más, el final bueno").with({Message::number(rules.goodEndingFrom)});
    case RunSummary::Ending::Neutral:
        return Message::words("de {0} a {1}, el final neutral")
            .with({Message::number(rules.neutralEndingFrom), Message::number(rules.goodEndingFrom - 1)});
    case RunSummary::Ending::Bad:
        return Message::words("con menos de {0}, el final malo").with({Message::number(rules.neutralEndingFrom)});
    }
    return Message::verbatim("");
}

/// The stat that ran out, on a day of play or on the tutorial's day.
Message failureOn(std::int32_t day, RunSummary::Failure failure) {
    // Days of play count from 1, so day 0 gets the practice wording, which has no number, and day
    // 1 reads "El día 1".
    const bool practice = day < 1;
    switch (failure) {
    case RunSummary::Failure::Reputation:
        if (practice) return Message::words("En el día de práctica la reputación llegó a 0.");
        return Message::words("El día {0} la reputación llegó a 0.").with({Message::number(day)});
    case RunSummary::Failure::Money:
        if (practice) return Message::words("En el día de práctica se acabó el dinero.");
        return Message::words("El día {0} se acabó el dinero.").with({Message::number(day)});
    case RunSummary::Failure::Rating:
        if (practice) return Message::words("En el día de práctica el rating llegó a 0.");
        return Message::words("El día {0} el rating llegó a 0.").with({Message::number(day)});
    }
    return Message::verbatim("");
}

} // namespace

Message RunSummary::daysLine(std::int32_t daysPlayed, const GameRules& rules) {
    return Message::words("Días jugados: {0} de {1}").with({Message::number(daysPlayed), Message::number(rules.lastDay)});
}

Message RunSummary::corruptLine(const std::vector<std::int32_t>& days) {
    if (days.empty()) return Message::words("Días corruptos: ninguno");
    // The number of days only chooses the form, while the slot takes the list itself, so one
    // corrupt day, the 3rd, gives "Día corrupto: 3" and not a count of 1.
    return Message::plural("Día corrupto: {0}", "Días corruptos: {0}", std::int64_t(days.size())).with({listed(days)});
}

// A failure is tested first, so it wins when both are given, and with neither the line is empty.
// For day 10, 1 good action and a bad ending with neutralEndingFrom 4, it reads "Llegó al día 10
// con 1 buena acción; con menos de 4, el final malo."
Message RunSummary::howLine(std::int32_t day, std::int32_t goodActions, std::optional<Failure> failure,
                            std::optional<Ending> ending, const GameRules& rules) {
    if (failure) return failureOn(day, *failure);
    if (!ending) return Message::verbatim("");
    return Message::plural("Llegó al día {0} con {1} buena acción; {2}.", "Llegó al día {0} con {1} buenas acciones; {2}.",
                           goodActions)
        .with({Message::number(day), Message::number(goodActions), endingRule(*ending, rules)});
}

void RunSummary::show(const RunRecord& record, const PlayerVariables& stats, std::optional<Failure> failure,
                      std::optional<Ending> ending) {
    object().setShown(true);
    engine::showIfThere(daysText, daysLine(record.daysPlayed(), stats.rules()));
    engine::showIfThere(goodActionsText, Message::words("Buenas acciones: {0}").with({Message::number(stats.goodActions)}));
    engine::showIfThere(corruptDaysText, corruptLine(record.corruptDays()));
    // Takes the record's endDay, not the days played shown above, so the end has to be noted in
    // the record before this call.
    engine::showIfThere(howText, howLine(record.endDay, stats.goodActions, failure, ending, stats.rules()));
    // Each chart scales by its own top or its own largest figure, so bar heights cannot be
    // compared from one chart to another.
    drawIfThere(moneyChart, figuresOf(record, &DayFigures::money));
    drawIfThere(reputationChart, figuresOf(record, &DayFigures::reputation));
    drawIfThere(ratingChart, figuresOf(record, &DayFigures::rating));
}

void RunSummary::describe(engine::Describe<RunSummary>& d) {
    d.field("daysText", &RunSummary::daysText)
        .field("goodActionsText", &RunSummary::goodActionsText)
        .field("corruptDaysText", &RunSummary::corruptDaysText)
        .field("howText", &RunSummary::howText)
        .field("moneyChart", &RunSummary::moneyChart)
        .field("reputationChart", &RunSummary::reputationChart)
        .field("ratingChart", &RunSummary::ratingChart);
}

NOVELA_REGISTER(RunSummary)

} // namespace game
