#pragma once
#include <cstddef>
#include <vector>

#include "platform/sim/ScreenReading.h"
#include "platform/sim/Strategy.h"

namespace sim {

/// A player who goes through each day in order, as the screen leads: reads every story on,
/// answers the phone, writes the script, casts, trims the production, picks the music, pays
/// and closes the day. What it presses at each step is the strategy's; how a step is taken
/// (which button, and only when it can be pressed) is the same for all.
class ScriptedStrategy : public Strategy {
public:
    bool play(GameTable& table, engine::RandomGenerator& random) final;

protected:
    /// Whether the player sits through the tutorial day rather than skipping it.
    virtual bool playsTutorial() const { return true; }
    /// The genre of the script's next press; `press` counts the presses made, 0 to 4.
    virtual Genre scriptPress(int press, engine::RandomGenerator& random) = 0;
    /// The card to pick; by default the fitting actor of the highest quality (every offer has
    /// one that fits).
    virtual std::size_t castPick(const std::vector<CastCard>& cards, engine::RandomGenerator& random);
    /// Whether the player deletes options of that kind, and which it deletes first: a lower
    /// rank goes first; options of a kind it keeps rank nothing.
    virtual int deletionRank(OptionKind kind) const = 0;
    /// Whether the player pays a bill of `cost` with `money` in hand.
    virtual bool pays(int cost, int money) const;

    /// A plain genre chosen at random, for a script that sticks to one.
    static Genre anyPlainGenre(engine::RandomGenerator& random);
    /// One of the two corrupt genres, at random.
    static Genre anyCorruptGenre(engine::RandomGenerator& random);
    /// Whether paying `cost` leaves some money in hand, so the bill does not end the run.
    static bool canAfford(int cost, int money) { return money - cost > 0; }
    static constexpr int kKeeps = -1; // the rank of a kind that is kept

private:
    bool script(GameTable& table, engine::RandomGenerator& random);
    bool cast(GameTable& table, engine::RandomGenerator& random);
    bool produce(GameTable& table);
    bool settle(GameTable& table);
};

} // namespace sim
