/*
 * Picks the language the game opens in. startingLanguage tries the command line, the saved
 * setting, a colon-separated list of locales and a single locale, and takes the first language the
 * game has.
 */
#include "game/settings/StartingLanguage.h"

#include <cctype>

#include "engine/i18n/Language.h"

namespace game {

std::string languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@");
    // "ES_mx.UTF-8" is cut to "ES" and lowered to "es"; with no separator the whole text is kept.
    std::string code(locale.substr(0, end));
    for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
    return engine::findLanguage(code) ? code : std::string();
}

std::string startingLanguage(std::string_view commandLine, const Settings& settings, const char* languageVariable,
                             const char* langVariable) {
    if (engine::findLanguage(commandLine)) return std::string(commandLine);
    if (engine::findLanguage(settings.language)) return settings.language;
    const std::string_view list = languageVariable ? languageVariable : "";
    // In "fr:es_MX:en" each entry is tried in order, and entries the game has no language for are
    // passed over.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string_view::npos) end = list.size();
        if (std::string code = languageOfLocale(list.substr(start, end - start)); !code.empty()) return code;
        start = end + 1;
    }
    if (std::string code = languageOfLocale(langVariable ? langVariable : ""); !code.empty()) return code;
    // Nothing matched, so the first entry of kLanguages is the fallback, and its order matters.
    return std::string(engine::kLanguages.front().code);
}

} // namespace game
