#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "platform/headless/ScenarioLine.h"
#include "platform/headless/ScenarioOptions.h"

namespace headless {

class ScenarioSession;

/// Runs scenario files against the headless engine with fixed 1/60 s frames, synthetic input
/// and an empty data folder per file, printing every failed expectation and command as
/// FILE:LINE: and a closing "N passed, M failed". The commands and checks are the rows of
/// ScenarioLanguage.h.
class ScenarioRunner {
public:
    ScenarioRunner(ScenarioOptions options, std::ostream& out);
    ~ScenarioRunner();

    /// Runs one file on a fresh engine; false (and a failure) when the file cannot be read at
    /// all or holds no command, which the command treats as a bad argument.
    bool runFile(const std::string& path);
    /// Prints the closing line.
    void printSummary() const;

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    /// Whether the run was asked to stop (the watch window's quit event); no file runs after.
    bool stopped() const { return stopped_; }

private:
    void runLine(const std::vector<Token>& tokens);
    void expect(const std::vector<Token>& args);
    void fail(const std::string& why);

    ScenarioOptions options_;
    std::ostream& out_;
    std::unique_ptr<ScenarioSession> session_;
    std::string file_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    bool stopped_ = false;
};

} // namespace headless
