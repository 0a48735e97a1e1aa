/*
 * Switches the language, stores the choice in the settings, and colours the two buttons from the
 * language actually in force rather than from the last press.
 */
#include "game/menus/LanguageChoice.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/i18n/Language.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "game/settings/Settings.h"

namespace game {

void LanguageChoice::Choose(std::string code) {
    // Tried first, so a refused code returns before it can reach the settings file.
    if (!services().setLanguage(code)) {
        log().error("The game speaks no language \"" + code + "\"");
        return;
    }
    log().info("Language: " + code);
    // The result is the reason for a failure, empty on success. After a failed write the new
    // language still holds for this session.
    const std::string why = changeSettings(services().dataFolder(), [&code](Settings& settings) { settings.language = code; });
    if (!why.empty()) log().error(why);
}

void LanguageChoice::update() {
    // Read anew on each update, so a change made elsewhere shows too. Any code other than "es"
    // lights the second button.
    colourChoice(spanish, english, services().language().code() == "es", chosenColor, otherColor);
}

void LanguageChoice::describe(engine::Describe<LanguageChoice>& d) {
    d.field("spanish", &LanguageChoice::spanish)
        .field("english", &LanguageChoice::english)
        .field("chosenColor", &LanguageChoice::chosenColor)
        .field("otherColor", &LanguageChoice::otherColor);
    d.op("Choose", &LanguageChoice::Choose);
}

NOVELA_REGISTER(LanguageChoice)

} // namespace game
