#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "game/rules/GameMode.h"
#include "game/daycycle/GamePhase.h"
#include "platform/sim/Outcome.h"

namespace engine {
class Button;
}

namespace game {
class PlayerVariables;
class PhaseChange;
class dialogue_manager;
} // namespace game

namespace sim {

using game::GamePhase;

/// The game scene in a headless engine, as a scripted player sits at it: what is on screen,
/// which buttons are within reach, and the three things a player can do — press a button, read
/// a story on, or wait. A press is a click routed by the engine's UI, one frame, so a button
/// covered by a story or a hidden panel cannot be pressed; a story is read on with the Space
/// key, as a player at the keyboard does, one frame too. Waiting jumps the clocks to the next
/// routine that is due instead of running the frames between.
///
/// One table serves many runs: the engine, its asset cache and the parsed scene stay, and every
/// run loads the scene afresh.
class GameTable {
public:
    /// The frame a press, reading on or the end of a wait takes.
    static constexpr double kFrame = 1.0 / 60;

    /// A table on the game in CONTENTDIR whose runs all play MODE.
    explicit GameTable(const std::string& contentDir, game::GameMode mode = game::GameMode::Clasico);
    ~GameTable();
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    /// Starts a run: seeds every random source of the game, loads the game scene and runs its
    /// first frame. Throws engine::SceneError when the scene cannot be loaded.
    void begin(std::uint64_t seed);

    engine::Engine& engine() { return engine_; }
    /// The way every run at this table plays.
    game::GameMode mode() const { return mode_; }
    engine::Scene& scene() const { return *engine_.activeScene(); }
    /// The first component of a class in the scene (hidden objects too), found once per run.
    template <class T> T* find() const { return scene().findComponent<T>(); }

    game::PlayerVariables* stats() const { return stats_; }
    game::PhaseChange* phases() const { return phases_; }

    /// Which phase's panel is up.
    GamePhase phase() const;
    /// The ending or failure screen on show, if any; the run is over then.
    std::optional<Outcome> outcome() const;

    /// True when a click at the button's centre would reach it: shown, interactable, on top.
    bool canPress(const engine::Button* button) const;
    /// The button at PATH (an object path, as scenes name it) when it can be pressed, else null.
    engine::Button* pressableAt(std::string_view path) const;
    /// The button within reach whose click runs operation OP (with ARG, when given), as the
    /// scene binds it; null when there is none.
    engine::Button* boundButton(std::string_view op, std::optional<int> arg = std::nullopt) const;
    /// Every button within reach, in hierarchy order, less those that leave the run (the main
    /// menu, retry and restart buttons, the pause button).
    std::vector<engine::Button*> pressable() const;
    /// Clicks the button at its centre: mouse press and release in one frame.
    void press(engine::Button& button);

    /// True while a story shows a line and waits to be moved on (no choice is offered).
    bool storyWaitsToGoOn() const;
    /// The choice buttons of the story on show.
    std::vector<engine::Button*> storyChoices() const;
    /// Moves the story on: Space pressed and released in one frame. A tap or a click does the
    /// same, but routes the pointer through the UI and the walking first, which thousands of
    /// runs would pay for at every line.
    void readOn();

    /// True when some routine is waiting for a time that will come.
    bool somethingWaits() const { return engine_.routines().nextWakeTime().has_value(); }
    /// Jumps the clocks to the next routine that is due and runs the frame it wakes in; false
    /// when nothing waits.
    bool wait();

    /// Frames run since begin().
    int frames() const { return frames_; }
    /// Error lines the game logged since begin(); the table keeps the engine's log quiet
    /// otherwise, since thousands of runs would drown the report.
    int errors() const { return errors_; }

private:
    void frame();
    /// The line the dialogue panel shows (a view of its label, until the label changes).
    std::string_view storyLine() const;
    bool leavesTheRun(const engine::Button& button) const;

    engine::Engine engine_;
    game::GameMode mode_;
    int gameScene_ = -1;
    std::vector<engine::Button*> buttons_; // every button of the scene, in hierarchy order
    std::unordered_map<const engine::Button*, std::size_t> buttonIndex_;
    enum class Reach : std::uint8_t { Unknown, Yes, No };
    mutable std::vector<Reach> reach_; // by the index in buttons_, for frame reachFrame_
    mutable int reachFrame_ = -1;
    game::PlayerVariables* stats_ = nullptr;
    game::PhaseChange* phases_ = nullptr;
    game::dialogue_manager* dialogue_ = nullptr;
    // The line that reading on could not move past, when it could not; the line before a
    // reading on. Both keep their room from one line to the next.
    bool lineEnded_ = false;
    std::string endedLine_;
    std::string lineBefore_;
    int frames_ = 0;
    int errors_ = 0;
    int logSink_ = 0;
};

} // namespace sim
