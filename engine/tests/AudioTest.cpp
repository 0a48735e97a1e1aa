/*
 * Checks music, loops and effects at two levels. The first tests drive an Audio object directly,
 * frame by frame, and read what it told a recording sink: which file each voice plays, how loud,
 * and whether it is paused. The later ones load a scene into an engine and check the components
 * that use that audio: sounds on show, the music player, the pause menu's duck and the click
 * sound. Sound files are empty, so nothing is decoded, and the log is checked beside the sink
 * because some requests are logged without being heard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ContentFolder.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Keeps what each voice was last told, the way a mixer would hold it.
class RecordingSink : public AudioSink {
public:
    struct VoiceState {
        std::string file; // empty: silent
        float gain = 0;
        bool paused = false;
        int starts = 0;
    };
    std::string startLoop(int voice, const std::string& file, float gain) override {
        VoiceState& v = voices[voice];
        // Replaces all of the voice's state except the count of starts, which lets a test tell a
        // track that went on from one started again.
        v = {file, gain, false, v.starts + 1};
        return {};
    }
    void setGain(int voice, float gain) override { voices[voice].gain = gain; }
    void setPaused(int voice, bool paused) override { voices[voice].paused = paused; }
    // Clears only the file, which is what playing() looks for; the count of starts stays.
    void stop(int voice) override { voices[voice].file.clear(); }
    std::string playOnce(const std::string& file, float gain) override {
        once.emplace_back(file, gain);
        return {};
    }

    /// The voice playing FILE's stem, or null.
    const VoiceState* playing(const std::string& stem) const {
        for (auto& [i, v] : voices)
            if (v.file.ends_with("/audio/" + stem + ".ogg")) return &v;
        return nullptr;
    }
    // Zero can mean a silent voice or none at all. Tests that care which ask playing() as well.
    float gainOf(const std::string& stem) const { return playing(stem) ? playing(stem)->gain : 0; }

    std::map<int, VoiceState> voices;
    std::vector<std::pair<std::string, float>> once;
};

// A content folder with a few sounds (existence is all the engine asks of them).
struct SoundFolder : enginetest::ContentFolder {
    SoundFolder() {
        for (const char* name : {"office", "romance", "drama", "ring", "click"}) write(std::string("audio/") + name + ".ogg", "");
    }
};

class AudioTest : public ::testing::Test {
protected:
    // The sink is declared before audio, so it outlives the object that holds on to it.
    AudioTest() { audio.attach(&sink); }
    void run(double seconds, double timeScale = 1) {
        // Rounded to whole frames, as the division may fall just short: 0.5 seconds is 30 updates,
        // 0.1 is 6.
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i) audio.update(kFrame, timeScale);
    }

    SoundFolder folder;
    Log lines;
    LogCapture log{lines};
    RecordingSink sink;
    Audio audio{lines, folder.path()};
};

TEST_F(AudioTest, ATrackFadesInAndCrossFadesIntoTheNext) {
    audio.playMusic("office", 1);
    EXPECT_EQ(audio.music(), "office");
    EXPECT_FLOAT_EQ(sink.gainOf("office"), 0);
    run(0.5);
    // Thirty of sixty frames make half the fade. The tolerance is a little over one frame's
    // change, 1/60 or about 0.017.
    EXPECT_NEAR(sink.gainOf("office"), 0.5, 0.02);
    run(0.5);
    EXPECT_FLOAT_EQ(sink.gainOf("office"), 1);

    audio.playMusic("romance", 1);
    run(0.5);
    EXPECT_NEAR(sink.gainOf("office"), 0.5, 0.02);
    EXPECT_NEAR(sink.gainOf("romance"), 0.5, 0.02);
    // With the 0.5 before, this makes 1.1 seconds, safely past the end of the one-second fade.
    run(0.6);
    EXPECT_EQ(sink.playing("office"), nullptr) << "a track that has faded out leaves its voice";
    EXPECT_FLOAT_EQ(sink.gainOf("romance"), 1);
    EXPECT_EQ(audio.music(), "romance");
    EXPECT_TRUE(log.contains("music: office"));
    EXPECT_TRUE(log.contains("music: romance"));
}

TEST_F(AudioTest, TheTrackPlayingGoesOnAndOneFadingOutComesBackFromWhereItIs) {
    // A fade of 0 puts the track at full gain at once, with no update needed.
    audio.playMusic("office", 0);
    // Asking for the track already playing neither logs again nor restarts its voice, whatever
    // fade is given.
    audio.playMusic("office", 1);
    EXPECT_EQ(log.count("music: office"), 1);
    EXPECT_EQ(sink.playing("office")->starts, 1);

    audio.playMusic("romance", 1);
    run(0.5);
    audio.playMusic("office", 1);
    EXPECT_EQ(sink.playing("office")->starts, 1) << "not started again from its beginning";
    // Read before any update: the returning track takes over at the gain it had fallen to, not at
    // 0 or 1.
    EXPECT_NEAR(sink.gainOf("office"), 0.5, 0.02);
    // Half a second is enough, since office climbs only from 0.5 to 1 while romance falls from 0.5
    // to 0.
    run(0.5);
    EXPECT_FLOAT_EQ(sink.gainOf("office"), 1);
    EXPECT_EQ(sink.gainOf("romance"), 0);

    // A third track while one still fades out cuts that one short.
    audio.playMusic("romance", 1);
    run(0.2);
    // Office is still at about 0.8 here, yet it goes at once: romance becomes the track fading out
    // and drama the one coming in.
    audio.playMusic("drama", 1);
    EXPECT_EQ(sink.playing("office"), nullptr);
    EXPECT_NE(sink.playing("romance"), nullptr);
    EXPECT_NE(sink.playing("drama"), nullptr);
}

TEST_F(AudioTest, StoppingFadesTheMusicOut) {
    audio.playMusic("office", 0);
    audio.stopMusic(1);
    EXPECT_TRUE(log.contains("music stop: office"));
    // The name and gain reported are those of the wanted music, so both are cleared at once while
    // the voice is still fading.
    EXPECT_EQ(audio.music(), "");
    EXPECT_EQ(audio.musicGain(), 0);
    run(0.5);
    EXPECT_NEAR(sink.gainOf("office"), 0.5, 0.02);
    run(0.6);
    EXPECT_EQ(sink.playing("office"), nullptr);
}

TEST_F(AudioTest, VolumesMuteAndThePauseMenusLevelScaleWhatIsHeard) {
    audio.playMusic("office", 0);
    audio.startLoop("ring");
    audio.setVolumes(50, 100, false);
    // The volume is squared: 50 of 100 gives 0.5 * 0.5 = 0.25. The ring keeps gain 1 because loops
    // follow the second volume, the one for effects.
    EXPECT_FLOAT_EQ(sink.gainOf("office"), 0.25f);
    EXPECT_FLOAT_EQ(sink.gainOf("ring"), 1);
    audio.setMusicLevel(0.4);
    // The level multiplies without squaring: 0.25 * 0.4 = 0.1.
    EXPECT_FLOAT_EQ(sink.gainOf("office"), 0.1f);
    EXPECT_DOUBLE_EQ(audio.musicGain(), 0.1);
    audio.setMusicLevel(1);
    // Muting silences both kinds, whatever their volumes are.
    audio.setVolumes(50, 100, true);
    EXPECT_EQ(sink.gainOf("office"), 0);
    EXPECT_EQ(sink.gainOf("ring"), 0);

    // A silent effect is logged but takes no voice.
    audio.playEffect("click");
    audio.setVolumes(100, 0, false);
    audio.playEffect("click");
    EXPECT_TRUE(sink.once.empty());
    audio.setVolumes(100, 60, false);
    audio.playEffect("click");
    ASSERT_EQ(sink.once.size(), 1u);
    EXPECT_FLOAT_EQ(sink.once[0].second, 0.36f);
    EXPECT_EQ(log.count("effect: click"), 3);
}

TEST_F(AudioTest, LoopsHoldStillWhileGameTimeDoes) {
    audio.startLoop("ring");
    // Starting a loop that already runs changes nothing, so there is one log line.
    audio.startLoop("ring");
    EXPECT_EQ(log.count("loop: ring"), 1);
    // Real time goes on here with a time scale of 0, as when the game is paused.
    run(0.1, 0);
    EXPECT_TRUE(sink.playing("ring")->paused);
    EXPECT_TRUE(log.contains("loop pause: ring"));
    // A paused loop still counts as looping; only stopping ends it.
    EXPECT_TRUE(audio.looping("ring"));
    run(0.1, 1);
    EXPECT_FALSE(sink.playing("ring")->paused);
    EXPECT_TRUE(log.contains("loop resume: ring"));
    audio.stopLoop("ring");
    EXPECT_EQ(sink.playing("ring"), nullptr);
    EXPECT_TRUE(log.contains("loop stop: ring"));

    // One that starts while the game is paused waits for it to go on; the music never waits.
    run(0.1, 0);
    audio.startLoop("ring");
    audio.playMusic("office", 0);
    // No update has run since the loop started, so it must have been paused at its start and not a
    // frame later.
    EXPECT_TRUE(sink.playing("ring")->paused);
    EXPECT_FALSE(sink.playing("office")->paused);
}

TEST_F(AudioTest, NamesThatAreNoPlainSoundOrHaveNoFileAreRefusedWithALine) {
    // A path, a capital, an empty name, an extension and a space: each breaks the form of a plain
    // name, so it is refused even where a similar file exists, as for "Romance".
    for (const char* bad : {"../../etc/passwd", "Romance", "", "romance.ogg", "a b"}) {
        // Cleared for every name, so each count of 1 belongs to that name alone.
        log.clear();
        audio.playMusic(bad, 1);
        audio.playEffect(bad);
        EXPECT_EQ(log.countStartingWith("music: \""), 1) << bad;
        EXPECT_EQ(log.countStartingWith("effect: \""), 1) << bad;
    }
    // Well formed, but the folder has no such file. This is the other reason to refuse, with its
    // own message.
    audio.playEffect("cheers");
    audio.playEffect("cheers");
    EXPECT_EQ(log.count("effect: there is no sound audio/cheers.ogg"), 1) << "said once";
    audio.startLoop("cheers");
    // Setting a gain or a pause would also make an entry in voices, so an empty map means no voice
    // was touched at all.
    EXPECT_TRUE(sink.voices.empty() && sink.once.empty());
    EXPECT_EQ(audio.music(), "");
}

TEST_F(AudioTest, ASinkAttachedLaterHearsWhatAlreadyPlays) {
    // Without a sink the audio still keeps track of what plays and whether it is paused.
    audio.attach(nullptr);
    audio.playMusic("office", 0);
    audio.startLoop("ring");
    run(0.1, 0);
    RecordingSink late;
    audio.attach(&late);
    ASSERT_NE(late.playing("office"), nullptr);
    // The new sink gets the track at its present gain, with no new fade.
    EXPECT_FLOAT_EQ(late.gainOf("office"), 1);
    EXPECT_TRUE(late.playing("ring")->paused);
    // The local sink dies at the end of this test, before the fixture's audio, so it is detached
    // first.
    audio.attach(nullptr);
}

// The components, in a scene: a screen's sound plays when play shows the screen, not when the
// scene loads with it shown; a loop stops when its object hides; the player's clicks click.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Phone", "components": [{"type": "SoundEffect", "clip": "ring", "loop": true, "playOnShow": true}]},
    {"name": "Ending", "shown": false, "components": [{"type": "SoundEffect", "clip": "click", "playOnShow": true, "stopsMusic": true}]},
    {"name": "Pause", "shown": false, "components": [{"type": "MusicDuck", "level": 0.5}]},
    {"name": "Button", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 0], "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Music#MusicPlayer", "op": "Play", "arg": "romance"}]}]}
  ]},
  {"name": "Music", "components": [{"type": "MusicPlayer", "track": "office", "fadeSeconds": 0}, {"type": "ClickSound"}]}
]})";

class AudioComponents : public ::testing::Test {
protected:
    void SetUp() override {
        // Attached before the scene is set, so the sink also hears what the scene starts.
        engine.audio().attach(&sink);
        engine.setScene(SceneLoader::fromText("audio.json", kScene, "Audio", 0, engine));
        engine.frame(kFrame);
    }
    SceneObject& object(const char* path) { return *engine.activeScene()->findIncludingHidden(path); }
    void clickButton() {
        // Press and release go in separate frames. The point (50, 50) is the middle of the button,
        // which covers 100 by 100 from the canvas's top left.
        for (auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
            engine.input().queue({kind, {50, 50}, ""});
            engine.frame(kFrame);
        }
    }
    SoundFolder folder;
    RecordingSink sink;
    Engine engine{folder.path()};
    LogCapture log{engine.log()};
};

TEST_F(AudioComponents, AScreensSoundWaitsForPlayToShowIt) {
    EXPECT_FALSE(log.contains("loop: ring")) << "the phone was shown by the load";
    // Hidden first, because showing an object that is already shown does nothing.
    object("Phone").setShown(false);
    object("Phone").setShown(true);
    EXPECT_TRUE(engine.audio().looping("ring"));
    object("Phone").setShown(false);
    EXPECT_FALSE(engine.audio().looping("ring"));
    EXPECT_TRUE(log.contains("loop stop: ring"));

    EXPECT_EQ(engine.audio().music(), "office");
    object("Ending").setShown(true);
    EXPECT_TRUE(log.contains("effect: click"));
    // The Ending's sound has stopsMusic set, so showing it also ends the office track.
    EXPECT_EQ(engine.audio().music(), "") << "the fanfare has the stage to itself";
}

TEST_F(AudioComponents, ThePlayersClicksClickAndTheMusicPlayerMirrorsWhatPlays) {
    auto* player = engine.activeScene()->findComponent<MusicPlayer>();
    EXPECT_EQ(player->playing, "office");
    // A click by code still runs the button's onClick; only the click sound is left out.
    object("Button").getComponent<Button>()->click();
    EXPECT_FALSE(log.contains("effect: click")) << "a click made by code is silent";
    log.clear();
    clickButton();
    EXPECT_EQ(player->playing, "romance");
    // Puts office back so that the next click has a change of track to log, and the clear then
    // leaves just that click's lines.
    engine.audio().playMusic("office", 0);
    log.clear();
    clickButton();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "effect: click") << "the click comes before the button's own doing";
    EXPECT_EQ(log.lines()[1].text, "music: romance");

    // Full volumes give a factor of 1, so the gain read below is the duck's level alone: 0.5 while
    // Pause is shown, 1 once it is hidden.
    engine.audio().setVolumes(100, 100, false);
    object("Pause").setShown(true);
    // The player's gain field is a mirror, read here only after a frame has let it catch up.
    engine.frame(kFrame);
    EXPECT_NEAR(player->gain, 0.5, 1e-6);
    object("Pause").setShown(false);
    engine.frame(kFrame);
    EXPECT_NEAR(player->gain, 1, 1e-6);
}

TEST_F(AudioComponents, TheMusicPlaysOnIntoTheNextSceneAndItsLoopsStop) {
    // Hiding and showing the phone starts its loop, since the load did not, so there is something
    // for the scene change to stop.
    object("Phone").setShown(false);
    object("Phone").setShown(true);
    engine.setScene(SceneLoader::fromText("next.json", R"({"objects": []})", "Next", 0, engine));
    // The music belongs to the engine and survives even though the new scene has no MusicPlayer.
    // The loop ends with the scene of the component that started it.
    EXPECT_EQ(engine.audio().music(), "office");
    EXPECT_FALSE(engine.audio().looping("ring"));
    EXPECT_EQ(sink.playing("ring"), nullptr);
}

} // namespace
