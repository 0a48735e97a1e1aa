/*
 * Looks languages up in the fixed table and, for one of them, gives translated texts, plural
 * forms, figures with its marks and the path of a content file. A text is sought in its context,
 * then without one, and comes back as given when neither has it. The views returned by words and
 * plural point into the catalog or the caller's own text, so they must not outlive either.
 */
#include "engine/i18n/Language.h"


namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

const LanguageInfo* findLanguage(std::string_view code) {
    for (const LanguageInfo& info : kLanguages)
        if (info.code == code) return &info;
    return nullptr;
}

std::string_view Language::words(std::string_view id, std::string_view context) const {
    // The empty text is the catalog's header, never a translation.
    if (id.empty()) return id;
    if (!context.empty())
        if (const std::string* found = catalog_.find(context, id)) return *found;
    if (const std::string* found = catalog_.find({}, id)) return *found;
    return id;
}

std::string_view Language::plural(std::string_view one, std::string_view many, std::int64_t count,
                                  std::string_view context) const {
    // gettext's rules count in unsigned numbers; a negative count takes the form of its size.
    const std::uint64_t n = count < 0 ? 0 - std::uint64_t(count) : std::uint64_t(count);
    if (!one.empty()) {
        if (!context.empty())
            if (const std::string* found = catalog_.findPlural(context, one, n)) return *found;
        if (const std::string* found = catalog_.findPlural({}, one, n)) return *found;
    }
    return n == 1 ? one : many;
}

std::string Language::number(std::string_view plain) const {
    // sign, whole part, then an optional fraction and exponent, as numberText writes them
    size_t at = plain.empty() || plain[0] != '-' ? 0 : 1;
    const size_t wholeStart = at;
    while (at < plain.size() && isDigit(plain[at])) ++at;
    const size_t wholeEnd = at;
    if (wholeEnd == wholeStart) return std::string(plain);
    size_t fractionStart = std::string_view::npos;
    if (at < plain.size() && plain[at] == '.') {
        fractionStart = ++at;
        while (at < plain.size() && isDigit(plain[at])) ++at;
    }
    if (at < plain.size() && (plain[at] == 'e' || plain[at] == 'E')) {
        ++at;
        if (at < plain.size() && (plain[at] == '+' || plain[at] == '-')) ++at;
        while (at < plain.size() && isDigit(plain[at])) ++at;
    }
    // Anything left over, as in "12abc", means this is no plain figure. "nan" and "-inf" have
    // already gone back above, having no leading digit.
    if (at != plain.size()) return std::string(plain);

    std::string out(plain.substr(0, wholeStart));
    const size_t digits = wholeEnd - wholeStart;
    for (size_t i = 0; i < digits; ++i) {
        // Groups are counted from the right: "12345" gets its mark before i = 2, where three
        // digits remain. In Spanish "1500" has four digits, under groupFrom, and stays whole.
        if (i > 0 && int(digits) >= info_->groupFrom && (digits - i) % 3 == 0) out += info_->groupMark;
        out += plain[wholeStart + i];
    }
    if (fractionStart != std::string_view::npos) {
        out += info_->decimalMark;
        // An exponent goes along unchanged: "1.5e+20" ends in "5e+20".
        out += plain.substr(fractionStart);
    } else {
        out += plain.substr(wholeEnd);
    }
    return out;
}

std::string Language::contentPath(const std::string& path) const {
    if (info_->contentLanguage) return path;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "a.b/story" has no extension and becomes
    // "a.b/story.en".
    const size_t stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
    return path.substr(0, stem) + "." + std::string(info_->code) + path.substr(stem);
}

} // namespace engine
