#include "game/casting/CastingTypeHint.h"

#include <array>

#include "game/casting/ActorWords.h"
#include "game/casting/UICastingMinigame.h"
#include "game/scripting/NovelaType.h"

namespace game {
namespace {

const std::array<const char*, novela::kTypes> kTypeNames{"Romance", "Drama", "Suspenso", "Comedia"};

// An actor's own type gives it at least three of its five words, any other type at most two.
std::string hintFor(std::int32_t type) {
    std::string text = std::string("Novela de hoy: ") + kTypeNames[size_t(type - 1)] +
                       ". Encaja quien tenga al menos tres de estas palabras:\n";
    const auto& words = wordPoolOf(type);
    for (size_t i = 0; i < words.size(); ++i) text += (i ? ", " : "") + words[i];
    return text + ".";
}

} // namespace

void CastingTypeHint::update() {
    if (!screen || !label) return;
    // Before the first offer of a day without a decided type, the type is not known yet.
    label->text = novela::isDecided(screen->genreType) ? hintFor(screen->genreType) : std::string();
}

void CastingTypeHint::describe(engine::Describe<CastingTypeHint>& d) {
    d.field("screen", &CastingTypeHint::screen).field("label", &CastingTypeHint::label);
}

NOVELA_REGISTER(CastingTypeHint)

} // namespace game
