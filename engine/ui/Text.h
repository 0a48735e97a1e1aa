#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/i18n/Message.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Where a label's lines sit across its rectangle.
enum class TextAlignment : std::uint8_t { Left, Center, Right };
/// Where a label's block of lines sits from top to bottom.
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// The words a scene writes for each value, in the order of the values.
constexpr std::array<std::string_view, 3> enumWords(TextAlignment) { return {"left", "center", "right"}; }
constexpr std::array<std::string_view, 3> enumWords(VerticalAlignment) { return {"top", "middle", "bottom"}; }

/// A text label: UTF-8 text drawn in its rectangle with a size, colour, alignment and wrapping.
/// Labels let the pointer through unless raycastTarget is set.
///
/// `text` is what the scene or the code wrote, in the words the code uses (the design's as they
/// stand); scenarios, the log and the simulator read it. What the label draws is that text in the
/// player's language: a composed text (a caption and a figure) is shown through a Message, any
/// other text is looked up in the catalog as it stands (docs/translation.md).
class Text : public Graphic {
    NOVELA_COMPONENT(Text)
public:
    /// The smallest font size a scene may set: below it a label is unreadable in any window.
    static constexpr double kSmallestFontSize = 4;

    Text();

    std::string text;
    /// Draw the text in the player's language; off for a text that is in no language (a figure
    /// the scene writes) or already in the player's.
    bool translate = true;
    /// Font size in reference pixels.
    double fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    /// Break lines at word boundaries to fit the width.
    bool wrap = true;
    bool bold = false;

    /// Shows MESSAGE: `text` becomes what the code wrote, and the label draws the message in the
    /// player's language until `text` is written over.
    void show(Message message);
    /// What the label draws in LANGUAGE: its message while `text` is still the message's,
    /// otherwise `text` through the catalog (or as it is, when `translate` is off). Made again only
    /// when the text, the message or the language changed.
    const std::string& shownText(const Language& language) const;

private:
    Message message_;
    std::string messageText_;        // `text` as the message wrote it
    std::uint64_t messageSerial_ = 0; // moves at every show(), so a new message is drawn anew
    struct Drawn {
        const Language* language = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t messageSerial = 0;
        bool translate = true;
        std::string text;
        std::string shown;
    };
    mutable Drawn drawn_;
};

/// Writes the text of a label that the scene may lack: game components skip the labels that a
/// lookup or a scene reference did not find.
inline void setTextIfThere(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

/// The same with a composed text.
inline void showIfThere(Text* label, Message message) {
    if (label) label->show(std::move(message));
}

} // namespace engine
