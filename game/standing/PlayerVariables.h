#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/rules/GameMode.h"
#include "game/standing/SaveSystem.h"

namespace game {

/// The stat block of the current run — reputation, money, rating, good actions and the day —
/// with the bounded changes the game makes to it, the failure screens shown when reputation,
/// money or rating runs out, and the ending shown when the last day is closed. It also holds the
/// way the run plays (its mode), whose table of rules every component of the day asks it for.
class PlayerVariables : public engine::Component {
    NOVELA_COMPONENT(PlayerVariables)
public:
    /// The three ways a run that reaches its last day can end.
    enum class Ending { Good, Neutral, Bad };
    /// The three stats whose running out ends a run early, each with a failure screen.
    enum class Failure { Reputation, Money, Rating };
    /// The ending that a count of good actions earns, by the two thresholds of RULES.
    static Ending endingFor(std::int32_t goodActions, const GameRules& rules);

    // Until the scene starts, the default mode's start values.
    std::int32_t reputation = rulesOf(GameMode{}).start.reputation;
    std::int32_t money = rulesOf(GameMode{}).start.money;
    std::int32_t rating = rulesOf(GameMode{}).start.rating;
    std::int32_t goodActions = rulesOf(GameMode{}).start.goodActions;
    std::int32_t cycle = rulesOf(GameMode{}).start.cycle;
    /// The way this run plays: the one chosen for the engine when the scene is made (ChosenMode),
    /// so every component's start already sees it, or that of the save loaded since.
    GameMode mode = GameMode{};

    engine::SceneObject* badReputation = nullptr; // "FinalOculto3"
    engine::SceneObject* badRating = nullptr;     // "FinalOculto2"
    engine::SceneObject* badMoney = nullptr;      // "FinalOculto1"
    engine::SceneObject* background = nullptr;    // "BGLectura"
    engine::SceneObject* goodEnding = nullptr;
    engine::SceneObject* neutralEnding = nullptr;
    engine::SceneObject* badEnding = nullptr;
    engine::SceneObject* bgEndings = nullptr;

    /// True when this run began from the save, at the start of the saved day, rather than
    /// with the start values and the tutorial.
    bool fromSave = false;

    /// The screen that shows an ending.
    engine::SceneObject* screenOf(Ending ending) const;
    /// The failure screen on show, if any.
    std::optional<Failure> failureShown() const;
    /// The ending screen on show, if any (a failure screen may lie over it).
    std::optional<Ending> endingShown() const;

    /// The table of rules this run plays by: the one place where a run's table is chosen.
    const GameRules& rules() const { return rulesOf(mode); }

    // Each change keeps its stat within the stat's range of the run's rules.
    /// Reputation up by one.
    void AddReputation();
    /// Reputation down by one.
    void DecreaseReputation();
    /// Rating up by one.
    void AddRating();
    /// Rating down by one.
    void DecreaseRating();
    /// Good actions up by one.
    void AddGoodActions();
    /// Good actions down by one.
    void DecreaseGoodActions();
    /// Adds a non-negative amount, never past the money cap.
    void AddMoney(std::int32_t amount);
    /// Takes an amount while there is money (the result may go below 0); with none, money is 0.
    void DecreaseMoney(std::int32_t amount);
    /// The next day, or after the last day the ending that the good actions earned.
    void AddCycle();
    /// Shows the failure screen of a stat that has run out (rating before money before reputation).
    void VariableCheck();

    /// Writes the five stats to the save file and the mode beside it; true once both are whole on
    /// disk.
    bool SavePlayer();
    /// Replaces the five stats with those of the save file, as they stand (no bounds and no
    /// failure check), and the mode with the saved one, which the engine's next game also takes.
    /// Without a save to load everything stays as it was; the answer says why.
    LoadOutcome LoadPlayer();

    /// Takes the mode chosen for the engine's next game (ChosenMode).
    void awake() override;
    /// The start values of the run's mode, or the figures of a saved day that the menu asked to
    /// continue (ContinueSavedDay.h).
    void start() override;

private:
    void showFailure(engine::SceneObject* screen);
};

/// The rules of the run that STATS keeps, or the default mode's for a scene without a stat block.
inline const GameRules& rulesOfRun(const PlayerVariables* stats) { return stats ? stats->rules() : rulesOf(GameMode{}); }

} // namespace game
