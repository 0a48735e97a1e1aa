#pragma once

#include "engine/core/Color.h"
#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PhaseChange;

/// The grade the results panel gives the episode from its score, with the score itself and the
/// score a good day needs in the run's mode that day: "Nota del episodio: Notable (78 puntos; un
/// buen día pide 60)". A good day's score passes.
class EpisodeGrade : public engine::Component {
    NOVELA_COMPONENT(EpisodeGrade)
public:
    /// Knows the day's score.
    PhaseChange* phase = nullptr;
    engine::Text* label = nullptr;
    engine::Color passColor, failColor;

    /// The grade's name for a score, against the score a good day needs.
    static const char* gradeFor(double score, double goodDayBar);
    /// The whole line for a score, against the score a good day needs.
    static engine::Message lineFor(double score, double goodDayBar);

    void update() override;

private:
    // No score is this low, so the first frame writes the line; a new day's bar writes it again.
    double shownScore_ = -1e300;
    double shownBar_ = 0;
};

} // namespace game
