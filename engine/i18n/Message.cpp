/*
 * Builds texts from parts and turns them into strings. The factories make messages of one part,
 * and + and += join the lists of parts. raw() and shown() both run compose, without a language or
 * with one; compose chooses the text of each part, and filled composes the arguments in that same
 * language, so messages can nest.
 */
#include "engine/i18n/Message.h"

#include "engine/core/NumberText.h"
#include "engine/i18n/Language.h"

namespace engine {

Message Message::of(Kind kind, std::string text, std::string many, std::string context, std::int64_t count) {
    Message m;
    m.parts_.push_back(Part{kind, std::move(text), std::move(many), std::move(context), count, {}});
    return m;
}

Message Message::words(std::string id, std::string context) {
    return of(Kind::Words, std::move(id), {}, std::move(context));
}

Message Message::plural(std::string one, std::string many, std::int64_t count, std::string context) {
    return of(Kind::Plural, std::move(one), std::move(many), std::move(context), count);
}

Message Message::number(std::int64_t value) { return of(Kind::Number, numberText(value)); }
Message Message::number(double value) { return of(Kind::Number, numberText(value)); }
Message Message::number(float value) { return of(Kind::Number, numberText(value)); }
Message Message::verbatim(std::string text) { return of(Kind::Verbatim, std::move(text)); }

Message Message::with(std::vector<Message> args) && {
    // On a sum only the last part gets the arguments, in place of those it had; a message with no
    // parts drops them.
    if (!parts_.empty()) parts_.back().args = std::move(args);
    return std::move(*this);
}

Message operator+(Message a, Message b) {
    a += std::move(b);
    return a;
}

Message& Message::operator+=(Message other) {
    // Captions are put together a part at a time: an empty start takes the other's parts whole.
    if (parts_.empty()) {
        parts_ = std::move(other.parts_);
        return *this;
    }
    // The other message is taken by value, so m += m appends a copy and this loop does not grow
    // the vector it walks.
    for (Part& p : other.parts_) parts_.push_back(std::move(p));
    return *this;
}

std::string Message::raw() const { return compose(nullptr); }

std::string Message::shown(const Language& language) const { return compose(&language); }

// PATTERN with each {i} that names an argument replaced by it; any other brace stays as it is,
// so a translation that names a place it was not given shows the place rather than failing.
std::string Message::filled(std::string_view pattern, const std::vector<Message>& args, const Language* language) {
    if (args.empty()) return std::string(pattern);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A place is a single digit, so "{10}" is copied as it stands. The length test keeps both
        // characters after the brace inside the pattern.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const size_t index = size_t(pattern[i + 1] - '0');
            if (index < args.size()) {
                // The argument's text goes straight to the output and is not scanned again, so
                // braces in it stay literal.
                out += args[index].compose(language);
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string Message::compose(const Language* language) const {
    std::string out;
    for (const Part& p : parts_) {
        switch (p.kind) {
        case Kind::Words:
            out += filled(language ? language->words(p.text, p.context) : std::string_view(p.text), p.args, language);
            break;
        case Kind::Plural: {
            // The count only chooses the form. For the figure to show, it must also be passed to
            // with() as an argument.
            const std::string_view pattern = language ? language->plural(p.text, p.many, p.count, p.context)
                                                      : std::string_view(p.count == 1 ? p.text : p.many);
            out += filled(pattern, p.args, language);
            break;
        }
        // The part holds the plain figure and gets its marks only here, so one message can be
        // shown in several languages.
        case Kind::Number: out += language ? language->number(p.text) : p.text; break;
        case Kind::Verbatim: out += p.text; break;
        }
    }
    return out;
}

} // namespace engine
