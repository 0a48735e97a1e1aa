#include "game/ends/RunSummary.h"

#include "engine/core/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "game/ends/DayChart.h"
#include "game/rules/GameRules.h"
#include "game/standing/RunRecord.h"

namespace game {
namespace {

using engine::numberText;

/// The figures of one stat at each closed day, as a chart draws them.
std::vector<DayChart::Figure> figuresOf(const RunRecord& record, std::int32_t DayFigures::*stat) {
    std::vector<DayChart::Figure> figures;
    figures.reserve(record.days.size());
    for (const DayFigures& d : record.days) figures.push_back({d.day, d.*stat});
    return figures;
}

void drawIfThere(DayChart* chart, const std::vector<DayChart::Figure>& figures) {
    if (chart) chart->draw(figures);
}

/// "3", "2 y 5", "1, 2 y 5".
std::string listed(const std::vector<std::int32_t>& days) {
    std::string text;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0) text += i + 1 == days.size() ? " y " : ", ";
        text += numberText(days[i]);
    }
    return text;
}

/// "El día 4" or, for the tutorial's day, "En el día de práctica".
std::string onDay(std::int32_t day) { return day < 1 ? "En el día de práctica" : "El día " + numberText(day); }

std::string endingRule(RunSummary::Ending ending) {
    const GameRules& rules = kClasico;
    switch (ending) {
    case RunSummary::Ending::Good: return "con " + numberText(rules.goodEndingFrom) + " o más, el final bueno";
    case RunSummary::Ending::Neutral:
        return "de " + numberText(rules.neutralEndingFrom) + " a " + numberText(rules.goodEndingFrom - 1) + ", el final neutral";
    case RunSummary::Ending::Bad: return "con menos de " + numberText(rules.neutralEndingFrom) + ", el final malo";
    }
    return {};
}

} // namespace

std::string RunSummary::daysLine(std::int32_t daysPlayed) {
    return "Días jugados: " + numberText(daysPlayed) + " de " + numberText(kClasico.lastDay);
}

std::string RunSummary::corruptLine(const std::vector<std::int32_t>& days) {
    if (days.empty()) return "Días corruptos: ninguno";
    if (days.size() == 1) return "Día corrupto: " + listed(days);
    return "Días corruptos: " + listed(days);
}

std::string RunSummary::howLine(std::int32_t day, std::int32_t goodActions, std::optional<Failure> failure,
                                std::optional<Ending> ending) {
    if (failure) {
        switch (*failure) {
        case Failure::Reputation: return onDay(day) + " la reputación llegó a 0.";
        case Failure::Money: return onDay(day) + " se acabó el dinero.";
        case Failure::Rating: return onDay(day) + " el rating llegó a 0.";
        }
    }
    if (ending) {
        const char* deeds = goodActions == 1 || goodActions == -1 ? " buena acción; " : " buenas acciones; ";
        return "Llegó al día " + numberText(day) + " con " + numberText(goodActions) + deeds + endingRule(*ending) + ".";
    }
    return {};
}

void RunSummary::show(const RunRecord& record, const PlayerVariables& stats, std::optional<Failure> failure,
                      std::optional<Ending> ending) {
    object().setShown(true);
    engine::setTextIfThere(daysText, daysLine(record.daysPlayed()));
    engine::setTextIfThere(goodActionsText, "Buenas acciones: " + numberText(stats.goodActions));
    engine::setTextIfThere(corruptDaysText, corruptLine(record.corruptDays()));
    engine::setTextIfThere(howText, howLine(record.endDay, stats.goodActions, failure, ending));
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
