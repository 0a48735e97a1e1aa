/*
 * Keeps translations in one map whose key is the text alone, or the context, kContextEnd and the
 * text. Adding and finding build the key the same way, so an entry added in a context is not found
 * without it; trying again without the context is left to the caller.
 */
#include "engine/i18n/Catalog.h"

namespace engine {
namespace {

std::string keyOf(std::string_view context, std::string_view id) {
    std::string key;
    key.reserve(context.size() + 1 + id.size());
    if (!context.empty()) (key += context) += Catalog::kContextEnd;
    return key += id;
}

} // namespace

bool Catalog::add(std::string_view context, std::string_view id, std::vector<std::string> forms) {
    return entries_.emplace(keyOf(context, id), std::move(forms)).second;
}

const std::vector<std::string>* Catalog::entry(std::string_view context, std::string_view id) const {
    // Most lookups have no context, and those need no key of their own.
    const auto it = context.empty() ? entries_.find(id) : entries_.find(keyOf(context, id));
    return it == entries_.end() ? nullptr : &it->second;
}

const std::string* Catalog::find(std::string_view context, std::string_view id) const {
    const auto* forms = entry(context, id);
    return forms && !forms->empty() ? &forms->front() : nullptr;
}

const std::string* Catalog::findPlural(std::string_view context, std::string_view one, std::uint64_t count) const {
    const auto* forms = entry(context, one);
    if (!forms || forms->empty()) return nullptr;
    const unsigned form = pluralRule_.formFor(count);
    // A form the entry does not have gives the first one instead: with two forms, a rule that
    // answers 2 shows form 0.
    return &(*forms)[form < forms->size() ? form : 0];
}

} // namespace engine
