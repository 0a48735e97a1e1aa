/*
 * Checks three core helpers: the text made from numbers, the seeded random source with the
 * generators it hands out, and the data folder chosen from the environment. The number and random
 * tests compare results directly. The folder test changes the process environment, so each case
 * runs inside an Environment object that clears three variables, sets its own and restores the old
 * ones at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(NumberText, PlatformDefaultTextForNumbers) {
    EXPECT_EQ(numberText(70 * 0.1), "7");
    EXPECT_EQ(numberText(4.5), "4.5");
    // The sum is 0.30000000000000004 as a double; the stray tail rounds away at fifteen
    // significant digits.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-2.0), "-2");
    // A float gets seven significant digits and a double fifteen, so one third has two texts.
    EXPECT_EQ(numberText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(numberText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(numberText(-300), "-300");
    EXPECT_EQ(numberText(std::int64_t(99999999999)), "99999999999");
}

TEST(Random, OneSeedReplaysTheRangeAndEveryGenerator) {
    // Both generators are made before the first draw. The result holds 20 numbers from the engine
    // range, then 20 from a, then 20 from b.
    auto draw = [](Random& random) {
        std::vector<int> seen;
        RandomGenerator a = random.generator(), b = random.generator();
        for (int i = 0; i < 20; ++i) seen.push_back(random.range(0, 1000));
        for (int i = 0; i < 20; ++i) seen.push_back(a.range(0, 1000));
        for (int i = 0; i < 20; ++i) seen.push_back(b.range(0, 1000));
        return seen;
    };
    Random random(42);
    const auto first = draw(random);
    // Reseeding must also restart what generator() hands out, since draw makes two new ones.
    random.reseed(42);
    EXPECT_EQ(draw(random), first);
    EXPECT_EQ(random.seed(), 42u);
    // Generators made one after another differ from each other and from the engine range.
    EXPECT_NE(std::vector<int>(first.begin() + 20, first.begin() + 40), std::vector<int>(first.begin() + 40, first.end()));
    EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 20), std::vector<int>(first.begin() + 20, first.begin() + 40));
}

TEST(Random, RangesExcludeTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(random.range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
}

// Sets the variables of one case for as long as it lives, and puts back what was there.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name : {"NOVELA_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            const char* was = std::getenv(name);
            // The value is copied because unsetenv may invalidate getenv's pointer. An unset
            // variable is kept apart from an empty one.
            saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Every front end takes its folder from here. An empty or relative XDG_DATA_HOME counts as
// unset, as the XDG rules say: it once put the folder at /novela.
TEST(DataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> environment;
        const char* folder;
    };
    const Case cases[] = {
        {"home alone", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/novela"},
        {"xdg", {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data/"}}, "/data/novela"},
        {"empty xdg", {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}}, "/home/ana/.local/share/novela"},
        {"relative xdg", {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "data"}}, "/home/ana/.local/share/novela"},
        {"chosen", {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data"}, {"NOVELA_DATA_DIR", "/tmp/saves/"}}, "/tmp/saves"},
        {"empty choice", {{"HOME", "/home/ana"}, {"NOVELA_DATA_DIR", ""}}, "/home/ana/.local/share/novela"},
        {"nothing", {}, "novela-data"},
    };
    for (const auto& c : cases) {
        // It needs a name: a temporary would restore the environment before the next line ran.
        const Environment environment(c.environment);
        EXPECT_EQ(DataFolder::fromEnvironment().path(), c.folder) << c.what;
    }
}

} // namespace
