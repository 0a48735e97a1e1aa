/*
 * Feeds scenario text to the real runner and compares the whole printed output, which pins the
 * messages, their line numbers and the final totals together. The fixture writes the text to a
 * temporary file, runs it on the game's content and shortens the file's path to F. Tests that need
 * special files, altered content or two files in one run build their own runner instead. The
 * tokenizer is tested directly, and the table of commands is held against its document in both
 * directions. Random numbers in the temporary names keep test processes running side by side
 * apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "platform/headless/ScenarioLanguage.h"
#include "platform/headless/ScenarioLimits.h"
#include "platform/headless/ScenarioLine.h"
#include "platform/headless/ScenarioRunner.h"

using namespace headless;

namespace {

// Blanks and tabs separate words, and those around the line add none. A quoted word may hold
// spaces or be empty, and the empty one still counts as a word.
TEST(ScenarioLine, TokensQuotesAndEscapes) {
    struct Case {
        const char* line;
        std::vector<std::string> texts;
    };
    // In the R"(...)" rows the backslashes reach the tokenizer as written. The expected words are
    // ordinary literals, so the \n there is a real line feed.
    const Case cases[] = {
        {"expect text Day/ResumeTitle \"Day: 1\"", {"expect", "text", "Day/ResumeTitle", "Day: 1"}},
        {"  set  A.b\t3 ", {"set", "A.b", "3"}},
        {R"(expect log "dijo \"hola\" \\ y\nadiós")", {"expect", "log", "dijo \"hola\" \\ y\nadiós"}},
        {R"(x "")", {"x", ""}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto tokens = tokenize(c.line, error);
        // An ASSERT, because the loop below dereferences the result.
        ASSERT_TRUE(tokens) << c.line << ": " << error;
        std::vector<std::string> texts;
        for (auto& t : *tokens) texts.push_back(t.text);
        EXPECT_EQ(texts, c.texts) << c.line;
    }
    std::string error;
    // On failure the result is empty and ERROR holds the reason. \t is refused although a real tab
    // between words is fine.
    EXPECT_FALSE(tokenize("expect log \"open", error));
    EXPECT_EQ(error, "a quoted token is not closed");
    EXPECT_FALSE(tokenize(R"(expect log "\t")", error));
    EXPECT_EQ(error, "unknown escape \\t in a quoted token");
}

/// Runs one scenario text on the game's real content and returns what the runner printed.
class Scenario : public ::testing::Test {
protected:
    std::string run(const std::string& text) {
        const auto file = std::filesystem::temp_directory_path() / ("novela-" + std::to_string(std::random_device{}()) + ".scenario");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // runFile reads it.
        std::ofstream(file) << text;
        std::ostringstream out;
        ScenarioRunner runner({NOVELA_CONTENT, 7, nullptr, afterFrame, ""}, out);
        runner.runFile(file.string());
        runner.printSummary();
        std::filesystem::remove(file);
        // Copied out because the runner is gone once run() returns.
        failed = runner.failed();
        stopped = runner.stopped();
        // Messages name the file; tests read them with a fixed name.
        std::string s = out.str();
        // Searches from the start after each replacement; it ends because F does not contain the
        // path.
        for (size_t at; (at = s.find(file.string())) != std::string::npos;) s.replace(at, file.string().size(), "F");
        return s;
    }
    /// Expects LINE, after a scene load, to be refused with WHY as the run's one failure.
    void expectRefused(const std::string& line, const std::string& why) {
        EXPECT_EQ(run("scene Sandbox\n" + line + "\n"), "F:2: error: " + why + "\n0 passed, 1 failed\n") << line;
    }
    // Handed to the runner that run() builds, so a test must set it before calling run().
    // Returning false stops the run.
    std::function<bool(engine::Engine&)> afterFrame;
    // This and the flag below describe the latest run() only.
    int failed = 0;
    bool stopped = false;
};

// Only the expect lines are counted: three of the six commands here.
TEST_F(Scenario, PassingExpectationsCountAndPrintOnlyTheSummary) {
    EXPECT_EQ(run("scene Sandbox\nframes 1\nclick AddButton\nexpect text Counter \"Clics: 1\"\n"
                  "expect SandboxCounter.count == 1\nexpect Counter#SandboxCounter.label == \"Counter\"\n"),
              "3 passed, 0 failed\n");
}

TEST_F(Scenario, AFailedExpectationSaysWhereWhatAndWhatWasFound) {
    EXPECT_EQ(run("scene Sandbox\n\n# a comment\nexpect SandboxCounter.count >= 2\nexpect text Counter \"Clics: 9\"\n"),
              "F:4: expected SandboxCounter.count >= 2, found 0\n"
              "F:5: expected text Counter \"Clics: 9\", found \"Clics: 0\"\n"
              "0 passed, 2 failed\n");
    EXPECT_EQ(failed, 2);
}

TEST_F(Scenario, CommandsThatCannotRunAreErrorsWithTheirLine) {
    const std::string out = run("scene Sandbox\njump 3\nexpect Nobody.count == 1\nset SandboxCounter.count \"x\"\n"
                                "call SandboxCounter.Fly\nclick Ghost\nkey f13\nscene Nowhere\n");
    EXPECT_EQ(out,
              "F:2: error: unknown command jump\n"
              "F:3: error: unknown component type Nobody\n"
              "F:4: error: SandboxCounter.count: expected an integer, found a string\n"
              "F:5: error: SandboxCounter has no operation Fly\n"
              "F:6: error: no object Ghost\n"
              "F:7: error: unknown key f13\n"
              "F:8: error: no scene Nowhere in the build list\n"
              "0 passed, 7 failed\n");
}

// No frame is needed between a call and the expectation on its log line. `clear log` forgets lines
// without leaving the scene: "Counter: 1" is found before it and absent after it.
TEST_F(Scenario, LogExpectationsSeeLinesSinceTheLastSceneCommand) {
    EXPECT_EQ(run("scene Sandbox\nframes 1\ncall SandboxCounter.Increment\nexpect log \"Counter: 1\"\n"
                  "call SandboxCounter.Increment\nexpect logcount \"Counter: 2\" == 1\nclear log\n"
                  "expect nolog \"Counter: 1\"\nscene Sandbox\nexpect nolog \"Counter: 2\"\n"),
              "4 passed, 0 failed\n");
}

// Values that would hang the run (an endless advance), or leave it waiting for ever (a NaN time
// scale that the dialogue's close waits on), are refused with the line's error.
TEST_F(Scenario, NonFiniteAndAbsurdValuesAreRefused) {
    // Two checks are at work. A word that is no finite number is refused as a bad value, whatever
    // the command; a readable one is then held against the command's own range. So 1e400, too
    // large for a double, is a bad value, while 1e300 is read and fails the range 0 to 3600.
    // "left" in quotes is a readable string, hence the message from axis. Axis names are
    // case-sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"advance inf", "bad value inf (an integer, a decimal number, true, false or a \"string\")"},
        {"advance nan", "bad value nan (an integer, a decimal number, true, false or a \"string\")"},
        {"advance 1e300", "advance needs a number of seconds from 0 to 3600"},
        {"advance 1e400", "bad value 1e400 (an integer, a decimal number, true, false or a \"string\")"},
        {"advance -1", "advance needs a number of seconds from 0 to 3600"},
        {"timescale nan", "bad value nan (an integer, a decimal number, true, false or a \"string\")"},
        {"timescale inf", "bad value inf (an integer, a decimal number, true, false or a \"string\")"},
        {"timescale 1e9", "timescale needs a number from 0 to 100"},
        {"frames 2000000000", "frames needs a whole number from 0 to 216000, not 2000000000"},
        {"frames 99999999999", "frames needs a whole number from 0 to 216000, not 99999999999"},
        {"axis Horizontal -nan", "bad value -nan (an integer, a decimal number, true, false or a \"string\")"},
        {"click infinity 3", "bad value infinity (an integer, a decimal number, true, false or a \"string\")"},
        {"set SandboxCounter.count NaN", "bad value NaN (an integer, a decimal number, true, false or a \"string\")"},
        {"axis Horizontal 1.5", "axis needs a number from -1 to 1"},
        {"axis Horizontal -2", "axis needs a number from -1 to 1"},
        {"axis Horizontal \"left\"", "axis needs a number from -1 to 1"},
        {"axis Vertical 1", "unknown axis Vertical (known: Horizontal)"},
        {"axis horizontal 1", "unknown axis horizontal (known: Horizontal)"},
    };
    for (const auto& [line, why] : cases) expectRefused(line, why);
}

// How many words each form takes comes from the language's table, and so does the usage that a
// wrong count prints: every form of the command.
TEST_F(Scenario, AWrongCountOfWordsPrintsEveryFormOfTheCommand) {
    // The right count is not enough where a form has a fixed word: "clear logs" has two words and
    // still prints the usage. An expect whose first word is no check's name is taken as the
    // REF.FIELD form, which explains the usage for the line that ends in ==.
    const std::pair<const char*, const char*> cases[] = {
        {"click 1 2 3", "usage: click TARGET or click X Y"},
        {"touch", "usage: touch TARGET or touch X Y"},
        {"call", "usage: call REF.OP [ARG]"},
        {"call SandboxCounter.Increment 1 2", "usage: call REF.OP [ARG]"},
        {"clear logs", "usage: clear log"},
        {"file a.txt", "usage: file NAME \"TEXT\""},
        {"frames", "usage: frames N"},
        {"expect", "usage: expect WHAT ..."},
        {"expect shown Counter", "usage: expect shown TARGET true|false"},
        {"expect logcount \"x\" ==", "usage: expect logcount \"LINE\" OP N"},
        {"expect SandboxCounter.count ==", "usage: expect REF.FIELD OP VALUE"},
        // A quoted first word is never a check's name.
        {"expect \"scene\" Sandbox", "usage: expect REF.FIELD OP VALUE"},
    };
    for (const auto& [line, why] : cases) expectRefused(line, why);
    // The counterpart: ARG may be left out of call, and `clear log` with its exact word is
    // accepted.
    EXPECT_EQ(run("scene Sandbox\nframes 1\ncall SandboxCounter.Increment\nclear log\nexpect scene Sandbox\n"),
              "1 passed, 0 failed\n");
}

// The watch window's quit event (closing it, Ctrl-C, SIGTERM) stops the run between two frames:
// nothing after it runs, and the runner says where it stopped.
TEST_F(Scenario, AQuitEventStopsTheRunWhereItIs) {
    int framesRun = 0;
    afterFrame = [&](engine::Engine&) { return ++framesRun < 3; };
    EXPECT_EQ(run("scene Sandbox\nframes 216000\nexpect scene Sandbox\n"),
              "F:2: error: the run was stopped: its window was closed or it was asked to quit\n0 passed, 1 failed\n");
    EXPECT_EQ(framesRun, 3);
    EXPECT_TRUE(stopped);
}

// docs/scenarios.md documents the table itself: each form of each command and check has its
// entry in the doc's table of commands, and the doc names no form the runner lacks.
TEST(ScenarioLanguage, TheDocumentedCommandsAreTheRowsOfTheTable) {
    std::ifstream doc(NOVELA_DOCS "/scenarios.md");
    ASSERT_TRUE(doc);
    std::set<std::string> documented;
    bool inTable = false;
    for (std::string line; std::getline(doc, line);) {
        // Each "## " heading switches the flag on or off. A "### " heading does not match, so it
        // leaves the flag as it is.
        if (line.rfind("## ", 0) == 0) inTable = line == "## The commands";
        // Table rows that start with a backtick cell hold forms; this skips the table's header and
        // its separator row.
        if (!inTable || line.rfind("| `", 0) != 0) continue;
        // The first cell holds the forms, each in backticks; a | inside one is written \|.
        const std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const size_t close = cell.find('`', open + 1);
            std::string form = cell.substr(open + 1, close - open - 1);
            // Drops the backslash and keeps the bar: "true\|false" becomes "true|false", as the
            // table has it.
            for (size_t bar; (bar = form.find("\\|")) != std::string::npos;) form.erase(bar, 1);
            documented.insert(form);
            // Moves on to the closing backtick, so that the next search starts after it and does
            // not take it for an opening one.
            open = close;
        }
    }
    const std::vector<std::string> forms = languageForms();
    const std::set<std::string> rows(forms.begin(), forms.end());
    // The set merges equal forms, so a smaller set means that the table holds one twice.
    EXPECT_EQ(rows.size(), forms.size()) << "two rows of one form";
    // Both directions use EXPECT, so one run lists all the differences.
    for (const auto& form : rows) EXPECT_TRUE(documented.count(form)) << "not in docs/scenarios.md: " << form;
    for (const auto& form : documented) EXPECT_TRUE(rows.count(form)) << "documented, but no row of the table: " << form;
}

// A folder, a pipe, a device or a file without a command given as a scenario file is an error
// of its own, never a run that passes with nothing in it.
TEST(ScenarioFiles, AFileWithNothingToRunIsRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("novela-scenarios-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "pipe.scenario").string();
    // Opening a pipe for reading normally blocks until someone writes to it, so the runner has to
    // look at the kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit. The expected message spells the limit out, so a change of
    // kMaxFileBytes must be made there too.
    std::ofstream(dir / "huge.scenario") << std::string(kMaxFileBytes + 1, '#');
    std::ofstream(dir / "empty.scenario") << "";
    // Indented comments and lines of blanks and tabs hold no command either.
    std::ofstream(dir / "comments.scenario") << "# scene Sandbox\n\n   \t\n  # frames 1\n";
    const std::pair<std::string, std::string> cases[] = {
        {dir.string(), "is a directory, not a file"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(dir / "huge.scenario").string(), "is larger than 1048576 bytes"},
        {(dir / "none.scenario").string(), "cannot be read: No such file or directory"},
        // Nothing to run would pass as a run that checked nothing.
        {(dir / "empty.scenario").string(), "holds no command, only blank lines and comments"},
        {(dir / "comments.scenario").string(), "holds no command, only blank lines and comments"},
    };
    for (const auto& [path, why] : cases) {
        std::ostringstream out;
        // A new runner for each case, so that its totals start from zero.
        ScenarioRunner runner({NOVELA_CONTENT, 7, nullptr, nullptr, ""}, out);
        EXPECT_FALSE(runner.runFile(path));
        runner.printSummary();
        EXPECT_EQ(out.str(), path + ":0: error: " + why + "\n0 passed, 1 failed\n");
    }
    std::filesystem::remove_all(dir);
}

// The main menu's "Jugar" on a game scene that a mod or a damaged download broke: the menu stays,
// the game goes on, and the log says which file is wrong and where.
TEST(ScenarioContent, PlayOnABrokenGameSceneKeepsTheMenu) {
    const auto content = std::filesystem::temp_directory_path() / ("novela-content-" + std::to_string(std::random_device{}()));
    // A hundred nested lists. Three levels are already open around them (the scene object, its
    // objects list and the object in it), so the 62nd bracket opens level 65, one too many. The
    // first bracket stands in column 40, which puts the 62nd in column 101.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Each case pairs the text of Game.json with the reason expected in the log; an empty text
    // stands for a folder of that name. The first two reasons give a line and column, while the
    // empty name is reported by its place in the object tree.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"objects": [{"name": "A", "position": [1e400, 0]}]})",
         "line 1, column 41: objects[0].position[0]: the number 1e400 is out of range"},
        {R"({"objects": [{"name": "A", "position": )" + deep + "}]}", "line 1, column 101: nested deeper than 64 levels"},
        {R"({"objects": [{"name": "A", "children": [{"name": ""}]}]})", "A: children[0]: an object's name cannot be empty"},
        {"", "is a directory, not a file"},
    };
    for (const auto& [text, why] : cases) {
        // Starts again from a full copy, because the previous case left a broken Game.json or a
        // folder in its place.
        std::filesystem::remove_all(content);
        std::filesystem::copy(NOVELA_CONTENT, content, std::filesystem::copy_options::recursive);
        const auto game = content / "scenes" / "Game.json";
        // The copied file has to go first, or the folder could not take its name.
        std::filesystem::remove(game);
        if (text.empty()) std::filesystem::create_directory(game);
        else std::ofstream(game) << text;
        const auto file = content / "play.scenario";
        // WHY is put into a quoted word without escaping, so the reasons above must hold no double
        // quote and no backslash.
        std::ofstream(file) << "scene MainMenu\nframes 1\nclick PlayButton\nexpect scene MainMenu\nexpect quit false\n"
                               "expect log \"Scene load failed: scenes/Game.json: " + why + "\"\n";
        std::ostringstream out;
        ScenarioRunner runner({content.string(), 7, nullptr, nullptr, ""}, out);
        // The broken scene is a line in the game's log, not an error of the scenario, so the file
        // itself runs through and its three expectations pass.
        EXPECT_TRUE(runner.runFile(file.string()));
        runner.printSummary();
        EXPECT_EQ(out.str(), "3 passed, 0 failed\n") << why;
    }
    std::filesystem::remove_all(content);
}

TEST_F(Scenario, TimeScaleStopsGameTimeButNotRealTime) {
    EXPECT_EQ(run("scene Sandbox\ntimescale 0\nadvance 2.5\nexpect SandboxClock.seconds == 0\n"
                  "timescale 1\nadvance 2.05\nexpect SandboxClock.seconds == 2\nexpect text Clock \"Segundos: 2\"\n"),
              "3 passed, 0 failed\n");
}

TEST_F(Scenario, StaticFieldsAreReachedInScenesWithoutTheirClass) {
    // The sandbox holds no pause menu; the flag is the process's, and outlives the scene load.
    EXPECT_EQ(run("scene Sandbox\nexpect PauseMenu.GameIsPaused == false\nset PauseMenu.GameIsPaused true\n"
                  "scene Sandbox\nexpect PauseMenu.GameIsPaused == true\nset PauseMenu.GameIsPaused false\n"
                  "expect PauseMenu.pauseMenuUI == none\n"),
              "F:7: error: no PauseMenu in the scene\n"
              "2 passed, 1 failed\n");
}

TEST_F(Scenario, TheTimeScaleIsComparedAndKeptAcrossSceneLoads) {
    // A comparison that comes out false is a failed expectation, while one between a number and a
    // string cannot be made and is an error. Both add to the failed count.
    EXPECT_EQ(run("scene Sandbox\ntimescale 0.5\nscene Sandbox\nexpect timescale == 0.5\nexpect timescale > 0.5\n"
                  "expect timescale == \"fast\"\n"),
              "F:5: expected timescale > 0.5, found 0.5\n"
              "F:6: error: cannot compare the time scale with == \"fast\"\n"
              "1 passed, 2 failed\n");
}

TEST_F(Scenario, APositionIsAWorldObjectsAndNeverARectangles) {
    // The three refusals differ: a wrong coordinate prints the position found, a UI rectangle is
    // an error whatever numbers are given, and a missing Y prints the usage.
    EXPECT_EQ(run("scene WalkingSandbox\nexpect position Productora 960 30\nexpect position Productora 961 30\n"
                  "expect position Hint 0 0\nexpect position Productora 960\n"),
              "F:3: expected position Productora 961 30, found 960 30\n"
              "F:4: error: Hint is a UI rectangle, not a world object\n"
              "F:5: error: usage: expect position TARGET X Y\n"
              "1 passed, 3 failed\n");
}

// Each file's data folder starts empty, holds only what the file put there, names stay inside
// it, and the folder is gone once the next file starts.
TEST_F(Scenario, EachFileHasAnEmptyDataFolderOfItsOwn) {
    // Both files go through one runner here, which run() cannot do because it builds a new one for
    // each text.
    std::ostringstream out;
    const auto dir = std::filesystem::temp_directory_path() / ("novela-data-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const auto first = dir / "first.scenario", second = dir / "second.scenario";
    std::ofstream(first) << "scene Sandbox\nexpect file player.data false\nfile player.data \"hola\"\n"
                            "expect file player.data true\nfolder old\nexpect file old true\n"
                            "file ../escape \"x\"\nfile a/b \"x\"\nfolder ..\n";
    std::ofstream(second) << "scene Sandbox\nexpect file player.data false\nexpect file old false\n";
    ScenarioRunner runner({NOVELA_CONTENT, 7, nullptr, nullptr, (dir / "data").string()}, out);
    runner.runFile(first.string());
    runner.runFile(second.string());
    runner.printSummary();
    EXPECT_EQ(out.str(), first.string() + ":7: error: \"../escape\" is not a file name in the data folder\n" +
                             first.string() + ":8: error: \"a/b\" is not a file name in the data folder\n" +
                             first.string() + ":9: error: \"..\" is not a file name in the data folder\n" +
                             "5 passed, 3 failed\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    // Counted while the runner is still alive, so the second file's folder is still there and the
    // first one's must be gone.
    int left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "data")) ++left;
    EXPECT_EQ(left, 1) << "only the second file's folder, which lives as long as its engine";
    std::filesystem::remove_all(dir);
}

TEST_F(Scenario, LogLinesNameTheDataFolderAsData) {
    // {data} takes the place of the real path, which differs from run to run. The last line passes
    // although a logged line begins with that text: nolog compares whole lines, and logstart is
    // the check for a beginning.
    EXPECT_EQ(run("scene Game\nframes 1\ncall PlayerVariables.LoadPlayer\n"
                  "expect log \"Save file not found in {data}/player.data\"\n"
                  "expect logstart \"Save file not found in {data}/\"\n"
                  "expect logcount \"Save file not found in {data}/player.data\" == 1\n"
                  "expect nolog \"Save file not found in {data}\"\n"),
              "4 passed, 0 failed\n");
}

} // namespace
