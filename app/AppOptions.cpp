/*
 * Turns the command words of `novela` and `novela scenario` into an AppOptions and works out the
 * folders a run reads from. A single table, kOptions, drives both the parser and the help texts,
 * so a new row shows up in both. parse() looks a word up in that table, checks that the command
 * takes it, and hands its value to the row's function, which checks and stores it or writes the
 * error. The folder functions apply their fallbacks when called, not during parsing, so an empty
 * contentDir still means that none was named.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

#include "app/ContentFolder.h"
#include "engine/Engine.h"
#include "engine/i18n/Language.h"
#include "platform/headless/ScenarioLanguage.h"

#ifndef NOVELA_DEFAULT_CONTENT_DIR
// These fallbacks hold only when the build defines no value of its own. The content and catalog
// defaults are relative to the working directory, while NOVELA_CONTENT_FROM_EXECUTABLE is joined
// to the executable's folder: /usr/bin/ gives /usr/share/novela/content.
#define NOVELA_DEFAULT_CONTENT_DIR "content"
#endif
#ifndef NOVELA_BUILD_CATALOG_DIR
#define NOVELA_BUILD_CATALOG_DIR "locale"
#endif
#ifndef NOVELA_CONTENT_FROM_EXECUTABLE
#define NOVELA_CONTENT_FROM_EXECUTABLE "../share/novela/content"
#endif

namespace {

// The whole text must be the number. from_chars skips no spaces and takes no plus sign, so "12x"
// stops early and fails the end test, while an empty text or a value too large for T fails through
// ec. A minus sign is accepted only when T is signed.
template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

using Take = bool (*)(AppOptions&, const std::string& value, std::string& error);

/// One option: its name, the word it takes (none for a switch), which commands take it, its
/// line of help and how its value is kept.
struct OptionRow {
    std::string_view name;
    // An empty value marks a switch: parse() then consumes no further word and passes `take` an
    // empty string.
    std::string_view value;
    bool play;
    bool scenario;
    std::string_view help;
    Take take;
};

bool takes(const OptionRow& row, AppCommand command) { return command == AppCommand::Play ? row.play : row.scenario; }

bool takeScene(AppOptions& o, const std::string& v, std::string&) {
    o.scene = v;
    return true;
}

bool takeDataDir(AppOptions& o, const std::string& v, std::string&) {
    o.dataDir = v;
    return true;
}

bool takeContent(AppOptions& o, const std::string& v, std::string&) {
    o.contentDir = v;
    return true;
}

bool takeSeed(AppOptions& o, const std::string& v, std::string& error) {
    std::uint64_t seed = 0;
    if (!parseNumber(v, seed)) {
        error = "--seed needs a whole number, not " + v;
        return false;
    }
    o.seed = seed;
    return true;
}

bool takeLanguage(AppOptions& o, const std::string& v, std::string& error) {
    if (!engine::findLanguage(v)) {
        error = "--lang needs es or en, not " + v;
        return false;
    }
    o.language = v;
    return true;
}

bool takeFrames(AppOptions& o, const std::string& v, std::string& error) {
    // The number is parsed straight into o.frames, so a refused 0 is already stored there; that
    // does no harm because parse() drops the whole object when this returns false.
    if (parseNumber(v, o.frames) && o.frames >= 1) return true;
    error = "--frames needs a positive whole number, not " + v;
    return false;
}

bool takeScreenshot(AppOptions& o, const std::string& v, std::string& error) {
    // Screenshots are written as PNG whatever the name says; a name that says otherwise is a slip.
    if (!endsWith(v, ".png")) {
        error = "--screenshot needs a file name ending in .png, not " + v;
        return false;
    }
    o.screenshot = v;
    return true;
}

bool takeWindow(AppOptions& o, const std::string&, std::string&) {
    o.window = true;
    return true;
}

bool takeMute(AppOptions& o, const std::string&, std::string&) {
    o.mute = true;
    return true;
}

bool takeHelp(AppOptions& o, const std::string&, std::string&) {
    o.help = true;
    return true;
}

// Row order is the order of the help lines. The names and the rows live as long as the program,
// which lets parse() keep views of the names and optionNamed() return a pointer to a row.
const OptionRow kOptions[] = {
    {"--scene", "NAME", true, false, "start in the scene NAME of the build list", takeScene},
    {"--data-dir", "DIR", true, true,
     "keep saves and the log in DIR (also NOVELA_DATA_DIR); a scenario run makes\nan empty folder for each file in DIR instead",
     takeDataDir},
    {"--content", "DIR", true, true, "read scenes, stories and pictures from DIR (also NOVELA_CONTENT_DIR)", takeContent},
    {"--seed", "N", true, true, "fix every random source, so a run can be replayed", takeSeed},
    {"--lang", "es|en", true, true,
     "play in Spanish or English this time (the options page keeps a choice); a scenario\nrun starts in Spanish unless told",
     takeLanguage},
    {"--frames", "N", true, false, "run N frames and exit", takeFrames},
    {"--screenshot", "FILE", true, false, "with --frames, write the last frame to FILE, a .png", takeScreenshot},
    {"--window", "", false, true, "show the run in a window; closing it, Ctrl-C or SIGTERM stop the run", takeWindow},
    {"--mute", "", true, false, "play without sound (the scenario runner and the simulator never have any)", takeMute},
    {"--help", "", true, true, "show this text (also -h)", takeHelp},
};

const OptionRow* optionNamed(std::string_view name) {
    // The alias is mapped to the full name before the search, so -h and --help reach the same row
    // and count as one option when repeats are checked.
    if (name == "-h") name = "--help";
    for (const OptionRow& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

/// The options a command takes, one a line, their help in a column.
std::string optionLines(AppCommand command) {
    constexpr size_t kColumn = 22;
    std::string text = "options:\n";
    for (const OptionRow& row : kOptions) {
        if (!takes(row, command)) continue;
        std::string head = "  " + std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value));
        // Pads to the help column but leaves at least two spaces after a long head: "  --seed N"
        // has 10 characters and grows to 22, while a head of 21 would become 23.
        head.resize(std::max(kColumn, head.size() + 2), ' ');
        std::string help(row.help);
        // Indents each continuation line of a help text to the same column. The search resumes
        // just after the newline it found, so the inserted spaces are passed over and the loop
        // ends.
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(kColumn, ' '));
        text += head + help + "\n";
    }
    return text;
}

} // namespace

const std::string& playUsage() {
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const std::string text =
        "usage: novela [options]                 play the game in a window\n"
        "       novela scenario [options] FILE...  run scenario files headless (novela scenario --help)\n"
        "       novela sim --runs N --strategy NAME [--seed S] [--jobs J] [--chart FILE] [--csv FILE]\n"
        "                                          play many runs with a scripted player (novela sim --help)\n"
        "       novela story FILE.json [--choose LIST|mod] [--seed N]\n"
        "                                          play a compiled story in the terminal\n" +
        optionLines(AppCommand::Play) +
        "in the window: F11 or Alt+Enter switches fullscreen\n"
        "without a display: SDL_VIDEODRIVER=offscreen novela --frames N --screenshot FILE.png\n";
    return text;
}

const std::string& scenarioUsage() {
    static const std::string text =
        "usage: novela scenario [--window] [--seed N] [--lang es|en] [--data-dir DIR] [--content DIR] FILE...\n" +
        optionLines(AppCommand::Scenario) + headless::languageHelp();
    return text;
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, AppCommand command, std::string& error) {
    AppOptions o;
    std::set<std::string_view> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty word count as files, not options. Files and options may come in
        // any order.
        if (a.size() < 2 || a[0] != '-') {
            o.files.push_back(a);
            continue;
        }
        const OptionRow* row = optionNamed(a);
        if (!row) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (!takes(*row, command)) {
            error = command == AppCommand::Play ? a + " is an option of novela scenario only"
                                                : a + " is not an option of novela scenario";
            return std::nullopt;
        }
        // The row's own name is recorded, not the word typed, so "-h --help" is caught as a
        // repeat. The message still quotes the word as typed.
        if (!given.insert(row->name).second) {
            error = a + " is given twice";
            return std::nullopt;
        }
        std::string value;
        if (!row->value.empty()) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The next word is taken as the value even when it starts with a dash, so "--seed -1"
            // reaches takeSeed() and gets its message about whole numbers.
            value = args[++i];
            // An empty folder or name would quietly mean the default one.
            if (value.empty()) {
                error = a + " needs a value that is not empty";
                return std::nullopt;
            }
        }
        if (!row->take(o, value, error)) return std::nullopt;
    }
    // Checked after the loop because --frames may follow --screenshot. A negative count means
    // --frames was not given, since takeFrames() accepts only 1 and up.
    if (!o.screenshot.empty() && o.frames < 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return o;
}

std::string AppOptions::resolvedContentDir() const {
    if (!contentDir.empty()) return contentDir;
    // A variable that is set but empty counts as unset. A folder named by option or variable is
    // returned as it stands; only the installed one is tested for a build list.
    if (const char* env = std::getenv("NOVELA_CONTENT_DIR"); env && *env) return env;
    return ContentFolder::find(ContentFolder::executableDir(), NOVELA_CONTENT_FROM_EXECUTABLE,
                               NOVELA_DEFAULT_CONTENT_DIR);
}

std::string AppOptions::catalogFolder(const std::string& contentDir) {
    const std::string installed = contentDir + "/locale";
    std::error_code error;
    const std::string first = installed + "/" + std::string(engine::kLanguages.front().code) + ".mo";
    // The first language's catalog stands for the whole set. The error_code overload makes a path
    // that can't be examined count as absent instead of throwing.
    if (std::filesystem::is_regular_file(first, error)) return installed;
    return NOVELA_BUILD_CATALOG_DIR;
}

void AppOptions::applyTo(engine::Engine& engine) const {
    // The seed is optional, so 0 is a real seed and not a sign of none. PlaySession calls this
    // before it creates the data folder and opens the log there, so both use the folder named by
    // --data-dir.
    if (seed) engine.random().reseed(*seed);
    if (!dataDir.empty()) engine.setDataFolder(engine::DataFolder(dataDir));
}
