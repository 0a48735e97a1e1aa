#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/menus/ChoiceColours.h"

namespace game {

/// The options page's language buttons. Choosing puts the language in force at once (every
/// label is drawn in it from the next frame; a story that plays goes on in its own, and the next
/// one comes in the new) and keeps it in the settings file, so the next start speaks it too. The
/// button of the language in force is drawn in `chosenColor`, the other in `otherColor`.
class LanguageChoice : public engine::Component {
    NOVELA_COMPONENT(LanguageChoice)
public:
    /// The button faces of the two languages, each named in its own language on the page.
    engine::Image* spanish = nullptr;
    engine::Image* english = nullptr;
    engine::Color chosenColor = kChosenColour;
    engine::Color otherColor = kOtherColour;

    /// Puts the language CODE ("es", "en") in force and writes it to the settings file, keeping
    /// the file's other choices; a code the game does not speak, or a file that cannot be written,
    /// is a log line.
    void Choose(std::string code);

    void update() override;
};

} // namespace game
