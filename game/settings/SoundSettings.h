#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// The sound half of the options page: the music and effects volumes and the mute switch. When
/// its scene loads it applies what the settings file says (a bad file gives one line and the
/// defaults); each change applies at once and is written back, keeping the file's other keys.
class SoundSettings : public engine::Component {
    NOVELA_COMPONENT(SoundSettings)
public:
    /// How far one press of a volume's buttons moves it.
    static constexpr int kStep = 10;

    /// What is in force, 0 to 100 each (set through the operations).
    int musicVolume = 0;
    int effectsVolume = 0;
    bool muted = false;
    /// The labels that show them; the mute label names what its button does next.
    engine::Text* musicLabel = nullptr;
    engine::Text* effectsLabel = nullptr;
    engine::Text* muteLabel = nullptr;

    /// Music one step louder or softer.
    void MusicUp();
    void MusicDown();
    /// Effects one step louder or softer.
    void EffectsUp();
    void EffectsDown();
    /// Silences everything, or lets it be heard again at the volumes it had.
    void ToggleMute();

    void start() override;

private:
    /// Applies the three values and shows them.
    void apply();
    /// Applies a change and writes it to the settings file.
    void change(int musicStep, int effectsStep, bool toggleMute);
};

} // namespace game
