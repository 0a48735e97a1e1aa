#pragma once
#include <string>
#include <string_view>

#include "game/settings/Settings.h"

namespace game {

/// The language a game starts in: the command line's (--lang), else the one the player chose on
/// the options page (the settings file), else the first of the system's that the game speaks
/// (LANGUAGE, a list such as "pt_BR:en", then LANG), else Spanish.
std::string startingLanguage(std::string_view commandLine, const Settings& settings, const char* languageVariable,
                             const char* langVariable);

/// The game's language that a system locale names ("en_GB.UTF-8" and "en" name English), or "".
std::string languageOfLocale(std::string_view locale);

} // namespace game
