#pragma once
#include <cstddef>
#include <functional>

namespace game {

/// Where a minigame's random integers come from: one integer in [a, b), the upper bound
/// excluded (a when the range is empty). Each component holds its draws as a value, so a test
/// can hand in fixed ones; in the game they all derive from the process seed.
using Draw = std::function<int(int a, int b)>;

/// Makes a fresh draw each time it is called, for the steps that need a generator of their own.
using DrawMaker = std::function<Draw()>;

/// The engine's shared integer range.
Draw engineDraw();

/// A draw on a generator of its own, seeded independently of every other one, even when many
/// are made in the same instant.
Draw ownGenerator();

/// Makes an own generator at every call (the game's choice for steps that need independence).
DrawMaker ownGenerators();

/// A place in a list of SIZE items (at least one), drawn by DRAW. A fixed draw from a test that
/// falls outside the list is brought back to its ends, so it never reads past them.
std::size_t indexIn(std::size_t size, const Draw& draw);

} // namespace game
