#include "game/production/DeletionsLeftCaption.h"

#include "engine/scene/Describe.h"
#include "game/production/AceptScene.h"
#include "game/production/OnProductionSelect.h"

namespace game {

engine::Message DeletionsLeftCaption::captionFor(std::int32_t deleted) {
    using engine::Message;
    const std::int32_t left = AceptScene::kDeletionsToAccept - deleted;
    // From the third on the production is accepted and the board gone.
    if (left <= 0) return Message::verbatim("");
    return Message::plural("Queda {0} borrado", "Quedan {0} borrados", left).with({Message::number(left)});
}

void DeletionsLeftCaption::update() {
    if (!selection || !label) return;
    // Written only when it changes, so the label keeps what it drew for the frames between.
    engine::Message caption = captionFor(selection->Deleted);
    if (label->text != caption.raw()) label->show(std::move(caption));
}

void DeletionsLeftCaption::describe(engine::Describe<DeletionsLeftCaption>& d) {
    d.field("selection", &DeletionsLeftCaption::selection).field("label", &DeletionsLeftCaption::label);
}

NOVELA_REGISTER(DeletionsLeftCaption)

} // namespace game
