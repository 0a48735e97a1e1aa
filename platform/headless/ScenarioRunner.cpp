/*
 * Runs scenario files line by line and counts what passed and failed. Each line is split into
 * tokens, matched to a table row by name and form, and handed to that row's handler with the
 * file's session. Errors travel as exceptions up to the loop in runFile, which prints them and
 * goes on with the next line, so one bad command does not end the file. The counters span all
 * files run by the same object, while the session, path and line number belong to the current
 * file.
 */
#include "platform/headless/ScenarioRunner.h"

#include <sstream>

#include "engine/core/WholeFile.h"
#include "platform/headless/ScenarioLanguage.h"
#include "platform/headless/ScenarioLimits.h"
#include "platform/headless/ScenarioSession.h"

namespace headless {

ScenarioRunner::ScenarioRunner(ScenarioOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

ScenarioRunner::~ScenarioRunner() = default;

bool ScenarioRunner::runFile(const std::string& path) {
    file_ = path;
    line_ = 0;
    std::istringstream in;
    try {
        in.str(engine::readWholeFile(path, kMaxFileBytes));
    } catch (const engine::FileError& e) {
        fail(e.what());
        return false;
    }
    // Each file starts from a fresh engine and an empty data folder; the old ones go first.
    session_.reset();
    try {
        session_ = std::make_unique<ScenarioSession>(options_);
    } catch (const std::exception& e) {
        fail(e.what());
        // Counted as a failure, yet the result is true: false is kept for a file that cannot be
        // read or holds no command.
        return true;
    }
    bool anyCommand = false;
    std::string text;
    while (std::getline(in, text)) {
        ++line_;
        // Including \r lets files with Windows line endings have blank lines.
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        anyCommand = true;
        std::string error;
        auto tokens = tokenize(text, error);
        try {
            if (!tokens) throw CommandError(error);
            runLine(*tokens);
        } catch (const engine::Error& e) {
            fail(e.what());
        } catch (const RunStopped&) {
            fail("the run was stopped: its window was closed or it was asked to quit");
            // Stays set for the life of the runner. The stop counts as a failure, and the rest of
            // the file is skipped.
            stopped_ = true;
            return true;
        }
    }
    if (!anyCommand) {
        // It would otherwise pass as a run that checked nothing.
        line_ = 0;
        fail("holds no command, only blank lines and comments");
        return false;
    }
    return true;
}

void ScenarioRunner::printSummary() const { out_ << passed_ << " passed, " << failed_ << " failed\n"; }

void ScenarioRunner::fail(const std::string& why) {
    out_ << file_ << ":" << line_ << ": error: " << why << "\n";
    ++failed_;
}

// Relies on at least one token, which is why runFile skips blank lines before splitting them.
void ScenarioRunner::runLine(const std::vector<Token>& tokens) {
    const std::string& name = tokens[0].text;
    const Args args(tokens.begin() + 1, tokens.end());
    if (name == "expect") return expect(args);
    if (!hasRow(commandRows(), name)) throw CommandError("unknown command " + name);
    pickRow(commandRows(), name, args, "").run(*session_, args);
}

void ScenarioRunner::expect(const std::vector<Token>& args) {
    if (args.empty()) throw CommandError("usage: expect WHAT ...");
    // A quoted first word is never a check's name; a word that names none begins REF.FIELD.
    const bool named = !args[0].quoted && !args[0].text.empty() && hasRow(checkRows(), args[0].text);
    // Without a check name, the first word is the REF.FIELD itself and has to stay among the
    // arguments.
    const Args rest = named ? Args(args.begin() + 1, args.end()) : args;
    const CheckRow& row = pickRow(checkRows(), named ? std::string_view(args[0].text) : "", rest, "expect ");
    const Finding finding = row.run(*session_, rest);
    if (finding.held) {
        ++passed_;
        return;
    }
    // Counted here and not through fail(), whose message has the form of an error.
    ++failed_;
    out_ << file_ << ":" << line_ << ": expected " << joined(args, 0) << ", found " << finding.found << "\n";
}

} // namespace headless
