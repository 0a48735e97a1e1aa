#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Language;

/// A text that a component composes for a label, kept in parts so it can be drawn in any
/// language: catalog texts (msgids, in a context or none), texts with a plural, figures, and
/// verbatim text. Its raw() form is what the code wrote, the design's words as they stand and
/// figures in plain decimal, which the label keeps as its `text`; shown() is what the player reads.
///
///     Message::words("Quality: ") + Message::number(3)          raw "Quality: 3", drawn "Calidad: 3"
///     Message::plural("Le queda {0} toque.", "Le quedan {0} toques.", 2).with({Message::number(2)})
///
/// A catalog text may hold the places {0} to {9}, which with() fills; the translation puts them
/// where its language wants them.
class Message {
public:
    Message() = default;
    /// A text the catalog translates.
    static Message words(std::string id, std::string context = {});
    /// A text whose form follows COUNT; ONE is also the catalog's key.
    static Message plural(std::string one, std::string many, std::int64_t count, std::string context = {});
    /// A figure: plain decimal in raw(), the language's marks when drawn (3.5 is 3,5 in Spanish).
    static Message number(std::int64_t value);
    static Message number(std::int32_t value) { return number(std::int64_t(value)); }
    static Message number(double value);
    static Message number(float value);
    /// Text that no catalog translates: a story's line (the story is in the player's language
    /// already), a version number, punctuation.
    static Message verbatim(std::string text);

    /// Fills the places {0}, {1}, ... of the last part's catalog text with ARGS, in order.
    Message with(std::vector<Message> args) &&;
    /// The two texts one after the other.
    friend Message operator+(Message a, Message b);
    Message& operator+=(Message other);

    /// What the code wrote: catalog texts untranslated, figures in plain decimal.
    std::string raw() const;
    /// What the player reads in LANGUAGE.
    std::string shown(const Language& language) const;
    bool empty() const { return parts_.empty(); }

private:
    enum class Kind { Words, Plural, Number, Verbatim };
    struct Part {
        Kind kind;
        std::string text;    // the catalog text, the singular, the figure in plain decimal, or the verbatim text
        std::string many;    // a plural's other form
        std::string context;
        std::int64_t count = 0;
        std::vector<Message> args;
    };
    static Message of(Kind kind, std::string text, std::string many = {}, std::string context = {},
                      std::int64_t count = 0);
    static std::string filled(std::string_view pattern, const std::vector<Message>& args, const Language* language);
    std::string compose(const Language* language) const;

    std::vector<Part> parts_;
};

} // namespace engine
