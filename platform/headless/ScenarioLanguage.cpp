/*
 * Turns the rows of the command and check tables into usage forms and help text, and decides
 * whether the words of a line fit a row. The same argument string serves both purposes, so
 * changing a row's spelling also changes what the line accepts.
 */
#include "platform/headless/ScenarioLanguage.h"

#include <algorithm>

namespace headless {
namespace {

// The blank at the end is needed because formOf puts none between the lead and the name.
constexpr std::string_view kExpect = "expect ";

// Runs of blanks yield no empty words. The views point into the given text, which must outlive
// them.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A bare "[]" is too short to count as optional.
bool optional(std::string_view word) { return word.size() > 2 && word.front() == '[' && word.back() == ']'; }

/// A word to write as it stands, such as `log` in `clear log`: small letters only.
bool asItStands(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

std::string formOf(std::string_view lead, std::string_view name, std::string_view arguments) {
    std::string form(lead);
    form += name;
    if (!name.empty() && !arguments.empty()) form += ' ';
    return form += arguments;
}

// For `REF.OP [ARG]` there are two words, one of them required, so one or two arguments fit. The
// count is checked first, which keeps words[i] in range in the loop.
bool fitsForm(std::string_view arguments, const Args& args) {
    const std::vector<std::string_view> words = wordsOf(arguments);
    const auto required = size_t(std::count_if(words.begin(), words.end(), [](auto w) { return !optional(w); }));
    if (args.size() < required || args.size() > words.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (asItStands(words[i]) && args[i].text != words[i]) return false;
    return true;
}

std::vector<std::string> languageForms() {
    std::vector<std::string> forms;
    for (const CommandRow& row : commandRows()) forms.push_back(formOf("", row.name, row.arguments));
    for (const CheckRow& row : checkRows()) forms.push_back(formOf(kExpect, row.name, row.arguments));
    return forms;
}

std::string languageHelp() {
    std::vector<std::pair<std::string, std::string_view>> lines;
    for (const CommandRow& row : commandRows()) lines.emplace_back(formOf("", row.name, row.arguments), row.summary);
    for (const CheckRow& row : checkRows()) lines.emplace_back(formOf(kExpect, row.name, row.arguments), row.summary);
    // The longest form sets the column; every summary starts two blanks after it.
    size_t width = 0;
    for (const auto& [form, summary] : lines) width = std::max(width, form.size());
    std::string help = "commands, one a line (docs/scenarios.md says more):\n";
    for (const auto& [form, summary] : lines)
        help += "  " + form + std::string(width - form.size() + 2, ' ') + std::string(summary) + "\n";
    return help;
}

} // namespace headless
