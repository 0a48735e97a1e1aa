/*
 * Checks the command-line parser of the simulator from both sides: the fields a good line fills
 * in, defaults included, and the message a bad line gives. Lines are written as one string and
 * split by words(), except where an argument has to be empty. The expected strategy lists tie the
 * parser to the names in Strategy.h.
 */
#include <gtest/gtest.h>

#include "platform/sim/SimOptions.h"
#include "platform/sim/Strategy.h"

namespace {

// Splits at spaces, with no quoting. Several spaces in a row make no empty word, so an empty
// argument cannot be written this way and has to be put in the list by hand.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    for (char c : line) {
        if (c == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to push it.
    if (!word.empty()) out.push_back(word);
    return out;
}

TEST(SimOptions, AFullCommandLine) {
    std::string error;
    auto o = sim::SimOptions::parse(
        words("--runs 500 --strategy all --seed 18446744073709551615 --jobs 4 --chart c.svg --csv r.csv"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->runs, 500);
    EXPECT_EQ(o->mode, game::GameMode::Clasico);
    EXPECT_EQ(o->strategies, (std::vector<std::string>{"random", "careful", "corrupt", "greedy"}));
    // The largest 64-bit value, which a signed integer or a double could not hold exactly.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->jobs, 4);
    EXPECT_EQ(o->chart, "c.svg");
    EXPECT_EQ(o->csv, "r.csv");

    // The options come in another order here, and those left out must show their defaults.
    o = sim::SimOptions::parse(words("--strategy random --runs 1"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->strategies, std::vector<std::string>{"random"});
    EXPECT_EQ(o->seed, 1u);
    EXPECT_EQ(o->jobs, 1);

    // Desafío's `all` is every strategy, the newcomer too.
    o = sim::SimOptions::parse(words("--strategy all --mode desafio --runs 1"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->mode, game::GameMode::Desafio);
    // In this line `all` stands before --mode, so it can only be expanded once the whole line is
    // read; expanded on sight, it would give Clásico's four.
    EXPECT_EQ(o->strategies, sim::strategyNames());
}

// The numbers sit just past the limits: 1000001 runs, 257 jobs, and a seed one above the 64-bit
// maximum, which would wrap to 0 if overflow went unnoticed. The empty line lacks both required
// options and must name --runs first.
TEST(SimOptions, EachBadCommandLineSaysWhatIsWrong) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"", "--runs N is missing"},
        {"--runs 3", "--strategy NAME is missing (one of "},
        {"--runs", "--runs needs a value"},
        {"--runs 0 --strategy random", "--runs needs a whole number from 1 to 1000000, not 0"},
        {"--runs 2x --strategy random", "--runs needs a whole number from 1 to 1000000, not 2x"},
        {"--runs 1000001 --strategy random", "--runs needs a whole number from 1 to 1000000, not 1000001"},
        {"--runs 3 --strategy random --jobs 257", "--jobs needs a whole number from 1 to 256, not 257"},
        {"--runs 3 --strategy random --jobs -1", "--jobs needs a whole number from 1 to 256, not -1"},
        {"--runs 3 --strategy random --seed -5", "--seed needs a whole number from 0 to 18446744073709551615, not -5"},
        {"--runs 3 --strategy random --seed 18446744073709551616",
         "--seed needs a whole number from 0 to 18446744073709551615, not 18446744073709551616"},
        {"--runs 3 --strategy lucky", "unknown strategy lucky (one of "},
        {"--runs 3 --strategy random --chart plot.jpg", "--chart needs a file name ending in .png or .svg, not plot.jpg"},
        {"--runs 3 --strategy random --csv", "--csv needs a value"},
        {"--runs 3 --strategy random --fast", "unknown option --fast"},
        {"--runs 3 random", "unexpected word random (every value follows its option)"},
        {"--runs 3 --strategy random --jobs 2 --jobs 4", "--jobs is given twice"},
        {"--runs 3 --runs 3 --strategy random", "--runs is given twice"},
        {"--runs 3 --strategy random --mode facil", "--mode needs clasico or desafio, not facil"},
        {"--runs 3 --strategy random --mode", "--mode needs a value"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left from the case before cannot pass for
        // this one.
        std::string error;
        EXPECT_FALSE(sim::SimOptions::parse(words(c.line), error)) << c.line;
        // rfind from position 0 can match only at the start, so this asks whether the error begins
        // with the message. Cases ending in "(one of " leave the list of names after it open.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.line << " gave: " << error;
    }
    // An empty file or folder would quietly mean no file, or the default folder.
    for (const char* option : {"--csv", "--content", "--chart", "--strategy"}) {
        std::string error;
        // The option under test comes first with its empty value. For --strategy a second one
        // follows, and the empty value must still be the error told, not the repetition.
        EXPECT_FALSE(sim::SimOptions::parse({option, "", "--runs", "3", "--strategy", "random"}, error)) << option;
        EXPECT_EQ(error, std::string(option) + " needs a value that is not empty");
    }
}

// The names are taken from strategyNames(), so a strategy added there but absent from the message
// fails here. The closing "all)" shows that the list offers `all` as its last choice.
TEST(SimOptions, TheStrategyListInAMessageNamesEveryStrategy) {
    std::string error;
    sim::SimOptions::parse(words("--runs 3 --strategy lucky"), error);
    for (const auto& name : sim::strategyNames()) EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_NE(error.find("all)"), std::string::npos) << error;
}

} // namespace
