#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/i18n/Catalog.h"

namespace engine {

/// One of the languages the game speaks: its code, its name as its speakers write it, how it
/// writes figures, and whether the content (scenes, stories) is written in it.
struct LanguageInfo {
    std::string_view code;
    std::string_view name;
    std::string_view decimalMark;
    /// Put between groups of three digits, in numbers of at least groupFrom digits.
    std::string_view groupMark;
    int groupFrom;
    /// The content's own language: scenes and stories are written in it, so its stories have no
    /// suffix and its catalog maps our own texts to themselves.
    bool contentLanguage;
};

/// The game's languages, the default first. Spanish groups thousands from five digits with a
/// narrow no-break space (12 345, but 1500), as the RAE writes them; English from four with a comma.
inline constexpr std::array<LanguageInfo, 2> kLanguages{{
    {"es", "Español", ",", "\u202f", 5, true},
    {"en", "English", ".", ",", 4, false},
}};

/// The language of that code, or null.
const LanguageInfo* findLanguage(std::string_view code);

/// The language the labels of an engine are drawn in: its catalog and its way with figures.
class Language {
public:
    /// The default language with an empty catalog: texts show as they were written.
    Language() : Language(kLanguages.front(), Catalog{}) {}
    Language(const LanguageInfo& info, Catalog catalog) : info_(&info), catalog_(std::move(catalog)) {}

    const LanguageInfo& info() const { return *info_; }
    std::string_view code() const { return info_->code; }
    const Catalog& catalog() const { return catalog_; }

    /// The translation of ID in CONTEXT; a context the catalog lacks falls back to none, and a
    /// text the catalog lacks shows as it is.
    std::string_view words(std::string_view id, std::string_view context = {}) const;
    /// The form for COUNT of a text with a plural; without a catalog entry, ONE for 1 and MANY else.
    std::string_view plural(std::string_view one, std::string_view many, std::int64_t count,
                            std::string_view context = {}) const;
    /// PLAIN, a figure as numberText writes it ("-1234.5"), with this language's marks ("-1234,5";
    /// "12 345" in Spanish, "1,234.5" in English). Anything else (NaN) comes back as it is.
    std::string number(std::string_view plain) const;
    /// The content file in this language: "stories/x.json" is "stories/x.en.json" in English; in
    /// the content's own language the path stays as it is.
    std::string contentPath(const std::string& path) const;

    /// Moves on whenever the engine puts another language or catalog in force, so texts drawn for
    /// the one before are made again.
    std::uint64_t revision() const { return revision_; }
    void setRevision(std::uint64_t revision) { revision_ = revision; }

private:
    const LanguageInfo* info_;
    Catalog catalog_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
