/*
 * Describes the caption record's picture and text fields to the engine and registers its type.
 */
#include "game/production/OptionCaption.h"

#include "engine/scene/Describe.h"

namespace game {

void OptionCaption::describe(engine::Describe<OptionCaption>& d) {
    d.field("picture", &OptionCaption::picture).field("text", &OptionCaption::text);
}

NOVELA_REGISTER_RECORD(OptionCaption)

} // namespace game
