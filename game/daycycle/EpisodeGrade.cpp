#include "game/daycycle/EpisodeGrade.h"

#include <array>

#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "game/daycycle/PhaseChange.h"
#include "game/rules/GameRules.h"

namespace game {
namespace {

struct Grade {
    double from; // the lowest score of the grade, above the good day's score
    const char* name;
};

// Highest first. "Aprobado" starts at the good day's score, so a pass is exactly a day that
// raises reputation and rating; the best casting and production reach about 110.
constexpr std::array<Grade, 5> kGrades{{
    {30, N_("Sobresaliente")},
    {15, N_("Notable")},
    {0, N_("Aprobado")},
    {-kClasico.goodDayScore / 2, N_("Insuficiente")},
    {-1e300, N_("Muy deficiente")},
}};

} // namespace

const char* EpisodeGrade::gradeFor(double score) {
    for (const Grade& g : kGrades)
        if (score >= kClasico.goodDayScore + g.from) return g.name;
    return kGrades.back().name;
}

engine::Message EpisodeGrade::lineFor(double score) {
    using engine::Message;
    return Message::words("Nota del episodio: {0} ({1} puntos; un buen día pide {2})")
        .with({Message::words(gradeFor(score)), Message::number(score), Message::number(kClasico.goodDayScore)});
}

void EpisodeGrade::update() {
    if (!phase || !label) return;
    const double score = phase->dayScore();
    if (score == shownScore_) return;
    shownScore_ = score;
    label->show(lineFor(score));
    label->color = score >= kClasico.goodDayScore ? passColor : failColor;
}

void EpisodeGrade::describe(engine::Describe<EpisodeGrade>& d) {
    d.field("phase", &EpisodeGrade::phase)
        .field("label", &EpisodeGrade::label)
        .field("passColor", &EpisodeGrade::passColor)
        .field("failColor", &EpisodeGrade::failColor);
}

NOVELA_REGISTER(EpisodeGrade)

} // namespace game
