/*
 * Keeps a label's written text and works out what it draws in a language. show() stores a message
 * beside its raw text, and shownText() caches its result in drawn_ until one of the inputs
 * changes.
 */
#include "engine/ui/Text.h"

#include "engine/i18n/Language.h"
#include "engine/registry/FieldChecks.h"
#include "engine/scene/Describe.h"

namespace engine {
namespace {

void readableSize(const double& fontSize) { atLeast(fontSize, Text::kSmallestFontSize); }

} // namespace

Text::Text() {
    color = {0.1f, 0.1f, 0.1f, 1};
    raycastTarget = false;
}

void Text::show(Message message) {
    // Must come before the move below, which leaves message unspecified.
    messageText_ = message.raw();
    text = messageText_;
    message_ = std::move(message);
    // Two messages can have equal raw text, which the text comparison in shownText() could not
    // tell apart.
    ++messageSerial_;
}

const std::string& Text::shownText(const Language& language) const {
    Drawn& d = drawn_;
    if (d.language == &language && d.revision == language.revision() && d.messageSerial == messageSerial_ &&
        d.translate == translate && d.text == text)
        return d.shown;
    d.language = &language;
    d.revision = language.revision();
    d.messageSerial = messageSerial_;
    d.translate = translate;
    d.text = text;
    // Once code writes other words into text, the comparison fails and the message is passed over,
    // though it stays stored.
    if (!message_.empty() && text == messageText_) d.shown = message_.shown(language);
    else if (translate) d.shown = std::string(language.words(text));
    else d.shown = text;
    return d.shown;
}

void Text::describe(Describe<Text>& d) {
    d.base<Graphic>()
        .field("text", &Text::text)
        .field("translate", &Text::translate)
        .field("fontSize", &Text::fontSize, readableSize)
        .field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment)
        .field("wrap", &Text::wrap)
        .field("bold", &Text::bold);
}

NOVELA_REGISTER(Text)

} // namespace engine
