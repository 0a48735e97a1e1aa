/*
 * Checks three independent helpers: number formatting, seeded random numbers and the choice of the
 * data folder. The random tests reseed the shared engine generator before drawing, and the folder
 * test changes process-wide environment variables, which it puts back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/DataFolder.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(NumberText, PlatformDefaultTextForNumbers) {
    EXPECT_EQ(numberText(70 * 0.1), "7");
    EXPECT_EQ(numberText(4.5), "4.5");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-2.0), "-2");
    // A float is cut to seven significant digits and a double to fifteen, so the argument's type
    // decides the text. The double limit is also what turns 0.1 + 0.2 into "0.3".
    EXPECT_EQ(numberText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(numberText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(numberText(-300), "-300");
    EXPECT_EQ(numberText(std::int64_t(99999999999)), "99999999999");
}

TEST(Random, OneSeedReplaysTheRangeAndEveryGenerator) {
    auto draw = [] {
        std::vector<int> seen;
        // Made anew on each call, after the seeding, so that their own sequences depend on the
        // seed too. The result holds 20 engine draws, then 20 from each generator.
        RandomGenerator a, b;
        for (int i = 0; i < 20; ++i) seen.push_back(Random::range(0, 1000));
        for (int i = 0; i < 20; ++i) seen.push_back(a.range(0, 1000));
        for (int i = 0; i < 20; ++i) seen.push_back(b.range(0, 1000));
        return seen;
    };
    Random::seed(42);
    const auto first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
    // Generators made one after another differ from each other and from the engine range.
    EXPECT_NE(std::vector<int>(first.begin() + 20, first.begin() + 40), std::vector<int>(first.begin() + 40, first.end()));
    EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 20), std::vector<int>(first.begin() + 20, first.begin() + 40));
}

TEST(Random, RangesExcludeTheUpperBound) {
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Random::range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty or reversed range gives the lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(DataFolder, OverrideThenEnvironmentThenXdgThenHome) {
    const char* keep[] = {"NOVELA_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::string> saved;
    // An unset variable is saved as "", and the restoring loop unsets those again instead of
    // setting them to an empty text.
    for (auto k : keep) saved.push_back(std::getenv(k) ? std::getenv(k) : "");
    setenv("HOME", "/home/ana", 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("NOVELA_DATA_DIR");
    // Clears any override, which would otherwise win over the variables tested next.
    DataFolder::override("");
    EXPECT_EQ(DataFolder::path(), "/home/ana/.local/share/novela");
    setenv("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ(DataFolder::path(), "/data/novela");
    setenv("NOVELA_DATA_DIR", "/tmp/saves/", 1);
    EXPECT_EQ(DataFolder::path(), "/tmp/saves");
    DataFolder::override("/elsewhere");
    EXPECT_EQ(DataFolder::path(), "/elsewhere");
    DataFolder::override("");
    for (size_t i = 0; i < 3; ++i) saved[i].empty() ? unsetenv(keep[i]) : setenv(keep[i], saved[i].c_str(), 1);
}

} // namespace
