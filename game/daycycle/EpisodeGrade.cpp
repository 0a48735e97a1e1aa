#include "game/daycycle/EpisodeGrade.h"

#include <array>

#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "game/daycycle/PhaseChange.h"

namespace game {
namespace {

// A grade starts at a share of the good day's score plus some points.
struct Grade {
    double shareOfBar;
    double pointsAbove;
    const char* name;
};

// Highest first. "Aprobado" starts at the good day's score, so a pass is exactly a day that
// raises reputation and rating; the best casting and production reach about 110 in Clásico.
constexpr std::array<Grade, 5> kGrades{{
    {1, 30, N_("Sobresaliente")},
    {1, 15, N_("Notable")},
    {1, 0, N_("Aprobado")},
    {0.5, 0, N_("Insuficiente")},
    {0, -1e300, N_("Muy deficiente")},
}};

} // namespace

const char* EpisodeGrade::gradeFor(double score, double goodDayBar) {
    for (const Grade& g : kGrades)
        if (score >= goodDayBar * g.shareOfBar + g.pointsAbove) return g.name;
    return kGrades.back().name;
}

engine::Message EpisodeGrade::lineFor(double score, double goodDayBar) {
    using engine::Message;
    return Message::words("Nota del episodio: {0} ({1} puntos; un buen día pide {2})")
        .with({Message::words(gradeFor(score, goodDayBar)), Message::number(score), Message::number(goodDayBar)});
}

void EpisodeGrade::update() {
    if (!phase || !label) return;
    const double score = phase->dayScore();
    const double bar = phase->goodDayBar();
    if (score == shownScore_ && bar == shownBar_) return;
    shownScore_ = score;
    shownBar_ = bar;
    label->show(lineFor(score, bar));
    label->color = score >= bar ? passColor : failColor;
}

void EpisodeGrade::describe(engine::Describe<EpisodeGrade>& d) {
    d.field("phase", &EpisodeGrade::phase)
        .field("label", &EpisodeGrade::label)
        .field("passColor", &EpisodeGrade::passColor)
        .field("failColor", &EpisodeGrade::failColor);
}

NOVELA_REGISTER(EpisodeGrade)

} // namespace game
