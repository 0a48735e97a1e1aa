#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/standing/PlayerVariables.h"

namespace game {

class DayChart;
class RunRecord;

/// The summary that every ending and failure screen shows beside its card: the days played,
/// money, reputation and rating at each day's close as three small charts, the good actions,
/// the corrupt days, and how this end was reached, over the buttons "Jugar otra vez" and
/// "Menú principal". Its object stays hidden until EndOfRun shows it.
class RunSummary : public engine::Component {
    NOVELA_COMPONENT(RunSummary)
public:
    using Failure = PlayerVariables::Failure;
    using Ending = PlayerVariables::Ending;

    engine::Text* daysText = nullptr;
    engine::Text* goodActionsText = nullptr;
    engine::Text* corruptDaysText = nullptr;
    engine::Text* howText = nullptr;
    DayChart* moneyChart = nullptr;
    DayChart* reputationChart = nullptr;
    DayChart* ratingChart = nullptr;

    /// Fills the summary from the run's record and stats and shows it. FAILURE, when there is
    /// one, is what the player sees (it lies over an ending shown at the same close).
    void show(const RunRecord& record, const PlayerVariables& stats, std::optional<Failure> failure,
              std::optional<Ending> ending);

    /// "Días jugados: 7 de 10", the days of RULES.
    static engine::Message daysLine(std::int32_t daysPlayed, const GameRules& rules);
    /// "Días corruptos: ninguno", "Día corrupto: 3", "Días corruptos: 2, 5 y 8".
    static engine::Message corruptLine(const std::vector<std::int32_t>& days);
    /// How the run came to this end, in one sentence: the stat that ran out and on which day,
    /// or the good actions and the ending they earn by the thresholds of RULES.
    static engine::Message howLine(std::int32_t day, std::int32_t goodActions, std::optional<Failure> failure,
                                   std::optional<Ending> ending, const GameRules& rules);
};

} // namespace game
