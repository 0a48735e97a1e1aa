#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Random.h"

namespace engine {
class Component;
}

namespace game {

/// Where a minigame's random integers come from: one integer in [a, b), the upper bound
/// excluded (a when the range is empty). Each component holds its draws as a value, so a test
/// can hand in fixed ones; in the game they all derive from the seed of the engine that runs
/// the component.
///
/// A draw on a generator of its own holds the generator itself, not a function around it nor a
/// pointer to it: a simulated run makes hundreds of them, one for each actor of each casting, and
/// each then costs no allocation and a draw no more than the generator's step. A draw is moved,
/// never copied, so there is one sequence for each.
class Draw {
public:
    using Function = std::function<int(int a, int b)>;

    /// Any function of the range (tests hand in fixed draws this way).
    template <class F>
        requires(std::is_invocable_r_v<int, F&, int, int> && !std::is_same_v<std::remove_cvref_t<F>, Draw>)
    Draw(F function) : function_(std::move(function)) {}
    /// The draws of GENERATOR.
    explicit Draw(const engine::RandomGenerator& generator) : generator_(generator) {}

    Draw(const Draw&) = delete;
    Draw& operator=(const Draw&) = delete;
    Draw(Draw&&) = default;
    Draw& operator=(Draw&&) = default;

    /// Drawing moves the generator on, which is not a change of which draw this is; callers hold
    /// their draws as const.
    int operator()(int a, int b) const { return generator_ ? generator_->range(a, b) : function_(a, b); }

private:
    mutable std::optional<engine::RandomGenerator> generator_;
    Function function_;
};

/// Makes a fresh draw each time it is called, for the steps that need a generator of their own.
/// A step that owes a generator its turn in the sequence but never draws from it skips it: as
/// making it and dropping it would, at the price of nothing (a casting skips one hundred and
/// twelve of its one hundred and sixty).
class DrawMaker {
public:
    using Make = std::function<Draw()>;
    /// Any maker; skipping makes a draw and drops it. Tests hand in fixed draws this way.
    template <class F>
        requires std::is_invocable_r_v<Draw, F&>
    DrawMaker(F make) : make_(std::move(make)) {}
    /// A maker that says how to skip without making.
    DrawMaker(Make make, std::function<void()> skip) : make_(std::move(make)), skip_(std::move(skip)) {}

    Draw operator()() const { return make_(); }
    void skip() const {
        if (skip_) skip_();
        else static_cast<void>(make_());
    }

private:
    Make make_;
    std::function<void()> skip_;
};

/// The integer range of the engine that runs OWNER, asked for at each draw: a component holds
/// it from its construction, before it is in a scene.
Draw engineDraw(const engine::Component& owner);

/// Makes a generator of its own at every call, on the next independent seed of the engine that
/// runs OWNER (the game's choice for steps that need independence): generators made in the same
/// instant still differ.
DrawMaker ownGenerators(const engine::Component& owner);

/// A place in a list of SIZE items (at least one), drawn by DRAW. A fixed draw from a test that
/// falls outside the list is brought back to its ends, so it never reads past them.
std::size_t indexIn(std::size_t size, const Draw& draw);

} // namespace game
