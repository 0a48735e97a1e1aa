/*
 * Keeps each label under the board in step with the picture its selector shows. Every update reads
 * the selector's image through ShowOptions, looks the picture up in the caption table and colours
 * the label by the kind ShowOptions reports, so a new deal needs no call here.
 */
#include "game/production/OptionCaptions.h"

#include "engine/scene/Describe.h"
#include "game/production/OptionTag.h"
#include "game/production/ShowOptions.h"

namespace game {

const std::string& OptionCaptions::captionOf(const std::shared_ptr<engine::Picture>& picture) const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string none;
    for (const OptionCaption& c : captions)
        if (c.picture == picture) return c.text;
    return none;
}

void OptionCaptions::update() {
    if (!shop) return;
    for (size_t k = 0; k < labels.size() && k < shop->selectors.size(); ++k) {
        engine::Text* label = labels[k];
        const engine::Image* image = ShowOptions::pictureOf(shop->selectors[k]);
        // A skipped label keeps its last text and colour.
        if (!label || !image) continue;
        const std::string& text = captionOf(image->sprite);
        if (label->text != text) label->text = text;
        // Pictures in neither the negative nor the corruption list count as positive, so they get
        // goodColor.
        switch (shop->kindOf(image->sprite)) {
        case option::kNegative: label->color = badColor; break;
        case option::kCorruption: label->color = shadyColor; break;
        default: label->color = goodColor; break;
        }
    }
}

void OptionCaptions::describe(engine::Describe<OptionCaptions>& d) {
    d.field("shop", &OptionCaptions::shop)
        .field("labels", &OptionCaptions::labels)
        .field("captions", &OptionCaptions::captions)
        .field("goodColor", &OptionCaptions::goodColor)
        .field("badColor", &OptionCaptions::badColor)
        .field("shadyColor", &OptionCaptions::shadyColor);
}

NOVELA_REGISTER(OptionCaptions)

} // namespace game
