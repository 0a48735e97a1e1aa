#include "game/casting/CastingTypeHint.h"

#include <array>

#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "game/casting/ActorWords.h"
#include "game/casting/UICastingMinigame.h"
#include "game/scripting/NovelaType.h"

namespace game {
namespace {

const std::array<const char*, novela::kTypes> kTypeNames{N_("Romance"), N_("Drama"), N_("Suspenso"), N_("Comedia")};

// The men are offered first, then the women; the words are said of whoever is on offer.
const char* genderOnOffer(const UICastingMinigame& screen) { return screen.counterSelected == 0 ? "Male" : "Female"; }

// An actor's own type gives it at least three of its five words, any other type at most two.
engine::Message hintFor(std::int32_t type, const char* gender) {
    using engine::Message;
    Message words = Message::verbatim("");
    const auto& pool = wordPoolOf(type);
    for (size_t i = 0; i < pool.size(); ++i) words += Message::verbatim(i ? ", " : "") + Message::words(pool[i], gender);
    return Message::words("Novela de hoy: {0}. Encaja quien tenga al menos tres de estas palabras:\n{1}.")
        .with({Message::words(kTypeNames[size_t(type - 1)]), std::move(words)});
}

} // namespace

void CastingTypeHint::update() {
    if (!screen || !label) return;
    // Before the first offer of a day without a decided type, the type is not known yet.
    if (!novela::isDecided(screen->genreType)) {
        label->text.clear();
        return;
    }
    const char* gender = genderOnOffer(*screen);
    if (screen->genreType == shownType_ && gender == shownGender_ && !label->text.empty()) return;
    label->show(hintFor(screen->genreType, gender));
    shownType_ = screen->genreType;
    shownGender_ = gender;
}

void CastingTypeHint::describe(engine::Describe<CastingTypeHint>& d) {
    d.field("screen", &CastingTypeHint::screen).field("label", &CastingTypeHint::label);
}

NOVELA_REGISTER(CastingTypeHint)

} // namespace game
