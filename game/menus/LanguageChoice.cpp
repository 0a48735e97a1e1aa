#include "game/menus/LanguageChoice.h"

#include "engine/Engine.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "game/settings/Settings.h"

namespace game {

void LanguageChoice::Choose(std::string code) {
    if (!engine().setLanguage(code)) {
        engine::Log::error("The game speaks no language \"" + code + "\"");
        return;
    }
    engine::Log::info("Language: " + code);
    // Read again rather than remembered: the options page is not the only one to write it.
    const std::string file = engine::DataFolder::path() + "/" + std::string(kSettingsFileName);
    Settings settings = readSettings(file).settings;
    settings.language = code;
    if (const std::string why = writeSettings(file, settings); !why.empty()) engine::Log::error(why);
}

void LanguageChoice::update() {
    const std::string_view inForce = engine().language().code();
    if (spanish) spanish->color = inForce == "es" ? chosenColor : otherColor;
    if (english) english->color = inForce == "en" ? chosenColor : otherColor;
}

NOVELA_REGISTER(LanguageChoice)

} // namespace game
