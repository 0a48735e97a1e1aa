#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/i18n/Message.h"
#include "engine/ui/Text.h"

namespace engine {

/// A label that a component keeps showing a number, frame after frame, after a fixed caption
/// ("Day: ", which the catalog translates). The text is made again only when the number changes
/// and written only when the label shows something else, so a status bar brought up to date at
/// every frame costs a comparison while nothing changes, and still puts right a label that was
/// written over.
class ShownFigure {
public:
    explicit ShownFigure(std::string caption = {}) : caption_(std::move(caption)) {}

    void show(Text* label, std::int32_t figure) {
        if (!label) return;
        if (figure_ != figure) {
            message_ = caption_.empty() ? Message::number(figure) : Message::words(caption_) + Message::number(figure);
            text_ = message_.raw();
            figure_ = figure;
        }
        if (label->text != text_) label->show(message_);
    }

private:
    std::string caption_;
    std::optional<std::int32_t> figure_;
    Message message_;
    std::string text_;
};

} // namespace engine
