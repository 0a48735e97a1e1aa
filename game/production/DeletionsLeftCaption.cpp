#include "game/production/DeletionsLeftCaption.h"

#include "engine/core/NumberText.h"
#include "game/production/AceptScene.h"
#include "game/production/OnProductionSelect.h"

namespace game {

std::string DeletionsLeftCaption::captionFor(std::int32_t deleted) {
    const std::int32_t left = AceptScene::kDeletionsToAccept - deleted;
    // From the third on the production is accepted and the board gone.
    if (left <= 0) return {};
    if (left == 1) return "Queda 1 borrado";
    return "Quedan " + engine::numberText(left) + " borrados";
}

void DeletionsLeftCaption::update() {
    if (!selection || !label) return;
    std::string text = captionFor(selection->Deleted);
    if (label->text != text) label->text = std::move(text);
}

void DeletionsLeftCaption::describe(engine::Describe<DeletionsLeftCaption>& d) {
    d.field("selection", &DeletionsLeftCaption::selection).field("label", &DeletionsLeftCaption::label);
}

NOVELA_REGISTER(DeletionsLeftCaption)

} // namespace game
