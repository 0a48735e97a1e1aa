#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"

namespace engine {

/// A label that a component keeps showing a number, frame after frame, with a fixed prefix
/// ("Day: "). The text is made again only when the number changes and written only when the
/// label shows something else, so a status bar brought up to date at every frame costs a
/// comparison while nothing changes, and still puts right a label that was written over.
class ShownFigure {
public:
    explicit ShownFigure(std::string prefix = {}) : prefix_(std::move(prefix)) {}

    void show(Text* label, std::int32_t figure) {
        if (!label) return;
        if (figure_ != figure) {
            text_ = prefix_ + numberText(figure);
            figure_ = figure;
        }
        if (label->text != text_) label->text = text_;
    }

private:
    std::string prefix_;
    std::optional<std::int32_t> figure_;
    std::string text_;
};

} // namespace engine
