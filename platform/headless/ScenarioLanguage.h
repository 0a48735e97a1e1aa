#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/ScenarioValues.h"

namespace headless {

class ScenarioSession;

/// What an `expect` check found: whether it held, and what was there (printed after "found").
struct Finding {
    bool held = false;
    std::string found;
};

/// One form of a command or of an `expect` check: `click TARGET` and `click X Y` are two rows
/// of one name. ARGUMENTS spells the words after the name: capitals (and "TEXT", true|false)
/// stand for a word of the line, a word in small letters must be written as it stands, and a
/// last word in [brackets] may be left out. The usage text, the argument count check, `--help`
/// and the documented table all come from these rows.
template <class Handler> struct LanguageRow {
    std::string_view name;      // empty for the check that begins with REF.FIELD
    std::string_view arguments;
    std::string_view summary;   // one line for --help
    Handler run;
};

using CommandRow = LanguageRow<void (*)(ScenarioSession&, const Args&)>;
using CheckRow = LanguageRow<Finding (*)(ScenarioSession&, const Args&)>;

/// The commands of a scenario line, but `expect`.
std::span<const CommandRow> commandRows();
/// The checks after `expect`.
std::span<const CheckRow> checkRows();

/// A form as a scenario line writes it: LEAD, NAME and ARGUMENTS with blanks between.
std::string formOf(std::string_view lead, std::string_view name, std::string_view arguments);
/// Whether ARGS fit the form ARGUMENTS (count, and the words written as they stand).
bool fitsForm(std::string_view arguments, const Args& args);
/// Every form as a scenario file writes it: "click X Y", "expect shown TARGET true|false".
std::vector<std::string> languageForms();
/// The help text: every form with its summary, one a line.
std::string languageHelp();

/// The row named NAME that ARGS fit; throws CommandError with the usage of every form of that
/// name when none does. LEAD is what the line writes before the name ("expect ").
template <class Row>
const Row& pickRow(std::span<const Row> rows, std::string_view name, const Args& args, std::string_view lead) {
    std::string usage;
    for (const Row& row : rows) {
        if (row.name != name) continue;
        if (fitsForm(row.arguments, args)) return row;
        usage += (usage.empty() ? "" : " or ") + formOf(lead, row.name, row.arguments);
    }
    throw CommandError("usage: " + usage);
}

/// Whether some row is named NAME.
template <class Row> bool hasRow(std::span<const Row> rows, std::string_view name) {
    for (const Row& row : rows)
        if (row.name == name) return true;
    return false;
}

} // namespace headless
