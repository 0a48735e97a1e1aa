#pragma once

#include "engine/core/Color.h"
#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PhaseChange;

/// The grade the results panel gives the episode from its score, with the score itself and the
/// score a good day needs: "Nota del episodio: Notable (78 puntos)". A good day's score passes.
class EpisodeGrade : public engine::Component {
    NOVELA_COMPONENT(EpisodeGrade)
public:
    /// Knows the day's score.
    PhaseChange* phase = nullptr;
    engine::Text* label = nullptr;
    engine::Color passColor, failColor;

    /// The grade's name for a score.
    static const char* gradeFor(double score);
    /// The whole line for a score.
    static engine::Message lineFor(double score);

    void update() override;

private:
    double shownScore_ = -1e300; // no score is this low, so the first frame writes the line
};

} // namespace game
