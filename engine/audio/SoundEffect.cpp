/*
 * Plays a clip through Audio as a loop or a one-shot, on request or when its object is shown, and
 * ends the loop when the object hides.
 */
#include "engine/audio/SoundEffect.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// The music's fade when an effect takes over.
constexpr double kMusicGivesWay = 0.5;

} // namespace

void SoundEffect::Play() {
    Audio& audio = services().audio();
    if (stopsMusic) audio.stopMusic(kMusicGivesWay);
    if (loop) audio.startLoop(clip);
    else audio.playEffect(clip);
}

void SoundEffect::Stop() {
    // Audio finds loops by name, so this ends the clip's loop whichever component started it; a
    // one-shot plays to its end.
    if (loop) services().audio().stopLoop(clip);
}

void SoundEffect::onEnable() {
    // Applies to showing alone: Play called directly works during loading too.
    if (playOnShow && !scene().loading()) Play();
}

void SoundEffect::onDisable() { Stop(); }

void SoundEffect::describe(Describe<SoundEffect>& d) {
    d.field("clip", &SoundEffect::clip)
        .field("loop", &SoundEffect::loop)
        .field("playOnShow", &SoundEffect::playOnShow)
        .field("stopsMusic", &SoundEffect::stopsMusic);
    d.op("Play", &SoundEffect::Play).op("Stop", &SoundEffect::Stop);
}

NOVELA_REGISTER(SoundEffect)

} // namespace engine
