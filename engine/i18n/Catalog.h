#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/PluralRule.h"

namespace engine {

/// One language's translations, as gettext keeps them: each entry is a text the code or a scene
/// writes (its msgid, in a context or in none) with its translation, or with one translation per
/// plural form. An empty catalog finds nothing, so every text shows as it was written.
class Catalog {
public:
    /// The separator gettext puts between an entry's context and its text.
    static constexpr char kContextEnd = '\x04';

    /// Adds an entry; false (and nothing added) when the catalog has one of that context and text.
    bool add(std::string_view context, std::string_view id, std::vector<std::string> forms);
    void setPluralRule(PluralRule rule) { pluralRule_ = std::move(rule); }

    /// The translation of ID in CONTEXT ("" for none), or null when the catalog has none.
    const std::string* find(std::string_view context, std::string_view id) const;
    /// The form for COUNT of the plural entry whose first text is ONE, or null.
    const std::string* findPlural(std::string_view context, std::string_view one, std::uint64_t count) const;

    const PluralRule& pluralRule() const { return pluralRule_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    const std::vector<std::string>* entry(std::string_view context, std::string_view id) const;

    // Keyed as the compiled file keys them: the context, kContextEnd and the text, or the text alone.
    std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>> entries_;
    PluralRule pluralRule_;
};

} // namespace engine
