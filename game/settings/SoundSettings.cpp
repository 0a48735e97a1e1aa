/*
 * Keeps the sound values in step in three places: the audio service, the labels and the settings
 * file. start loads the values and applies them without writing. Each button operation goes
 * through change, which adjusts the values, applies them and then saves.
 */
#include "game/settings/SoundSettings.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/i18n/Marks.h"
#include "game/settings/Settings.h"

namespace game {
void SoundSettings::start() {
    const SettingsRead read = readSettings(settingsPath(services().dataFolder()));
    if (!read.problem.empty()) log().info(read.problem);
    musicVolume = read.settings.musicVolume;
    effectsVolume = read.settings.effectsVolume;
    muted = read.settings.muted;
    apply();
}

void SoundSettings::MusicUp() { change(kStep, 0, false); }
void SoundSettings::MusicDown() { change(-kStep, 0, false); }
void SoundSettings::EffectsUp() { change(0, kStep, false); }
void SoundSettings::EffectsDown() { change(0, -kStep, false); }
void SoundSettings::ToggleMute() { change(0, 0, true); }

void SoundSettings::change(int musicStep, int effectsStep, bool toggleMute) {
    // Steps stop at the ends of the range: 95 plus 10 gives 100, and the next step down gives 90,
    // not 85. ToggleMute passes steps of 0, so the volumes stay as they were.
    musicVolume = std::clamp(musicVolume + musicStep, 0, 100);
    effectsVolume = std::clamp(effectsVolume + effectsStep, 0, 100);
    if (toggleMute) muted = !muted;
    // Applied before saving, so the player hears the change even when the file can't be written.
    apply();
    // A file that cannot be read was already reported when the scene loaded, and is replaced now.
    const std::string why = changeSettings(services().dataFolder(), [this](Settings& settings) {
        // Only the three sound values are set; language and fullscreen go back as changeSettings
        // read them from the file.
        settings.musicVolume = musicVolume;
        settings.effectsVolume = effectsVolume;
        settings.muted = muted;
    });
    if (!why.empty()) log().error(why);
}

void SoundSettings::apply() {
    services().audio().setVolumes(musicVolume, effectsVolume, muted);
    engine::showIfThere(musicLabel, engine::Message::number(musicVolume));
    engine::showIfThere(effectsLabel, engine::Message::number(effectsVolume));
    engine::setTextIfThere(muteLabel, muted ? N_("Activar sonido") : N_("Silenciar"));
}

void SoundSettings::describe(engine::Describe<SoundSettings>& d) {
    // Read-only because a value set directly would skip apply and the save; the operations below
    // do both.
    d.readOnly("musicVolume", &SoundSettings::musicVolume)
        .readOnly("effectsVolume", &SoundSettings::effectsVolume)
        .readOnly("muted", &SoundSettings::muted)
        .field("musicLabel", &SoundSettings::musicLabel)
        .field("effectsLabel", &SoundSettings::effectsLabel)
        .field("muteLabel", &SoundSettings::muteLabel);
    d.op("MusicUp", &SoundSettings::MusicUp)
        .op("MusicDown", &SoundSettings::MusicDown)
        .op("EffectsUp", &SoundSettings::EffectsUp)
        .op("EffectsDown", &SoundSettings::EffectsDown)
        .op("ToggleMute", &SoundSettings::ToggleMute);
}

NOVELA_REGISTER(SoundSettings)

} // namespace game
