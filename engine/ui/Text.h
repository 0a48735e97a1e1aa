#pragma once
#include <string>
#include <utility>

#include "engine/scene/Describe.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text label: UTF-8 text drawn in its rectangle with a size, colour, alignment and wrapping.
/// Labels let the pointer through unless raycastTarget is set.
class Text : public Graphic {
    NOVELA_COMPONENT(Text)
public:
    Text();

    std::string text;
    /// Font size in reference pixels.
    double fontSize = 36;
    /// "left", "center" or "right"; the text is centred vertically unless `verticalAlignment` says otherwise.
    std::string alignment = "center";
    /// "top", "middle" or "bottom".
    std::string verticalAlignment = "middle";
    /// Break lines at word boundaries to fit the width.
    bool wrap = true;
    bool bold = false;

    static void describe(Describe<Text>& d) {
        d.field("text", &Text::text)
            .field("color", &Text::color)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment)
            .field("verticalAlignment", &Text::verticalAlignment)
            .field("wrap", &Text::wrap)
            .field("bold", &Text::bold)
            .field("raycastTarget", &Text::raycastTarget);
    }
};

/// Writes the text of a label that the scene may lack: game components skip the labels that a
/// lookup or a scene reference did not find.
inline void setTextIfThere(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace engine
