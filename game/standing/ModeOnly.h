#pragma once
#include <string>

#include "engine/scene/Describe.h"
#include "game/rules/GameMode.h"

namespace game {

/// Keeps its object only in the runs of one mode: where the scene tells a rule that the modes
/// differ in, it holds one object per mode (the results card's note) and each shows in its own.
/// Decided when the object first shows; a save is continued by loading the scene afresh.
class ModeOnly : public engine::Component {
    NOVELA_COMPONENT(ModeOnly)
public:
    /// The mode the object belongs to.
    GameMode mode = GameMode::Clasico;

    /// Hides the object in a run of another mode.
    void start() override;

    /// The mode's word, as scenes write it.
    std::string modeWord() const { return std::string(entryOf(mode).word); }
    /// Throws engine::FieldError for a word that names no mode, so a scene that misspells one is refused.
    void setModeWord(const std::string& word);

    static void describe(engine::Describe<ModeOnly>& d) {
        d.property("mode", &ModeOnly::modeWord, &ModeOnly::setModeWord);
    }
};

} // namespace game
