#pragma once
#include <cstdint>

#include "engine/scene/Describe.h"

namespace game {

/// The stat block of the current run — reputation, money, rating, good actions and the day —
/// with the bounded changes the game makes to it, the failure screens shown when reputation,
/// money or rating runs out, and the ending shown when the last day is closed.
class PlayerVariables : public engine::Component {
    NOVELA_COMPONENT(PlayerVariables)
public:
    static constexpr std::int32_t kMoneyCap = 99999;
    static constexpr std::int32_t kLastDay = 10;

    /// The three ways a run that reaches its last day can end.
    enum class Ending { Good, Neutral, Bad };
    /// The ending that a count of good actions earns: 10 good, 3 to 9 neutral, less bad.
    static Ending endingFor(std::int32_t goodActions);

    std::int32_t reputation = 1;
    std::int32_t money = 200;
    std::int32_t rating = 10;
    std::int32_t goodActions = 0;
    std::int32_t cycle = 1;

    engine::SceneObject* badReputation = nullptr; // "FinalOculto3"
    engine::SceneObject* badRating = nullptr;     // "FinalOculto2"
    engine::SceneObject* badMoney = nullptr;      // "FinalOculto1"
    engine::SceneObject* background = nullptr;    // "BGLectura"
    engine::SceneObject* goodEnding = nullptr;
    engine::SceneObject* neutralEnding = nullptr;
    engine::SceneObject* badEnding = nullptr;
    engine::SceneObject* bgEndings = nullptr;

    /// The screen that shows an ending.
    engine::SceneObject* screenOf(Ending ending) const;

    /// Reputation up by one, at most 10.
    void AddReputation();
    /// Reputation down by one, at least 0.
    void DecreaseReputation();
    /// Rating up by one, at most 10.
    void AddRating();
    /// Rating down by one, at least 0.
    void DecreaseRating();
    /// Good actions up by one, at most 10.
    void AddGoodActions();
    /// Good actions down by one, at least -10.
    void DecreaseGoodActions();
    /// Adds a non-negative amount, never past the cap of 99999.
    void AddMoney(std::int32_t amount);
    /// Takes an amount while there is money (the result may go below 0); with none, money is 0.
    void DecreaseMoney(std::int32_t amount);
    /// The next day, or after the last day the ending that the good actions earned.
    void AddCycle();
    /// Shows the failure screen of a stat that has run out (rating before money before reputation).
    void VariableCheck();

    /// Writes the five stats to the save file; true once the save is whole on disk.
    bool SavePlayer();
    /// Replaces the five stats with those of the save file, as they stand: no bounds and no
    /// failure check. Without a save to load the stats stay as they were and the answer is false.
    bool LoadPlayer();

    void start() override;

    static void describe(engine::Describe<PlayerVariables>& d) {
        d.field("reputation", &PlayerVariables::reputation)
            .field("money", &PlayerVariables::money)
            .field("rating", &PlayerVariables::rating)
            .field("goodActions", &PlayerVariables::goodActions)
            .field("cycle", &PlayerVariables::cycle)
            .field("badReputation", &PlayerVariables::badReputation)
            .field("badRating", &PlayerVariables::badRating)
            .field("badMoney", &PlayerVariables::badMoney)
            .field("background", &PlayerVariables::background)
            .field("goodEnding", &PlayerVariables::goodEnding)
            .field("neutralEnding", &PlayerVariables::neutralEnding)
            .field("badEnding", &PlayerVariables::badEnding)
            .field("bgEndings", &PlayerVariables::bgEndings);
        d.op("AddReputation", &PlayerVariables::AddReputation)
            .op("DecreaseReputation", &PlayerVariables::DecreaseReputation)
            .op("AddRating", &PlayerVariables::AddRating)
            .op("DecreaseRating", &PlayerVariables::DecreaseRating)
            .op("AddGoodActions", &PlayerVariables::AddGoodActions)
            .op("DecreaseGoodActions", &PlayerVariables::DecreaseGoodActions)
            .op("AddMoney", &PlayerVariables::AddMoney)
            .op("DecreaseMoney", &PlayerVariables::DecreaseMoney)
            .op("AddCycle", &PlayerVariables::AddCycle)
            .op("VariableCheck", &PlayerVariables::VariableCheck)
            .op("SavePlayer", &PlayerVariables::SavePlayer)
            .op("LoadPlayer", &PlayerVariables::LoadPlayer);
    }

private:
    void showFailure(engine::SceneObject* screen);
};

} // namespace game
