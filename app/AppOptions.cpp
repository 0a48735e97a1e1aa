/*
 * Turns the command-line words into an AppOptions, then resolves or applies what they ask for.
 * Parsing walks the words once from left to right and stops at the first bad one, with a message
 * in `error`. It changes no process state, so commands call applyToProcess afterwards, before they
 * start an engine or runner.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

#include "app/ContentFolder.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Random.h"

#ifndef NOVELA_DEFAULT_CONTENT_DIR
#define NOVELA_DEFAULT_CONTENT_DIR "content"
#endif
#ifndef NOVELA_CONTENT_FROM_EXECUTABLE
// Joined to the executable's folder: from /usr/bin it leads to /usr/share/novela/content.
#define NOVELA_CONTENT_FROM_EXECUTABLE "../share/novela/content"
#endif

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// is otherwise private to its file, and commands that print it would not link.
const char* const kUsage =
    "usage: novela [options]                 play the game in a window\n"
    "       novela scenario [options] FILE...  run scenario files headless (--window to watch)\n"
    "       novela sim --runs N --strategy NAME [--seed S] [--jobs J] [--chart FILE] [--csv FILE]\n"
    "                                          play many runs with a scripted player (novela sim --help)\n"
    "       novela story FILE.json [--choose LIST|mod] [--seed N]\n"
    "                                          play a compiled story in the terminal\n"
    "options:\n"
    "  --scene NAME        start in the scene NAME of the build list\n"
    "  --data-dir DIR      keep saves and the log in DIR (also NOVELA_DATA_DIR); a scenario run makes\n"
    "                      an empty folder for each file in DIR instead\n"
    "  --content DIR       read scenes, stories and pictures from DIR (also NOVELA_CONTENT_DIR)\n"
    "  --seed N            fix every random source, so a run can be replayed\n"
    "  --frames N          run N frames and exit\n"
    "  --screenshot FILE   with --frames, write the last frame to FILE as PNG\n"
    "  --window            (scenario) show the run in a window\n"
    "  --help              show this text\n"
    "in the window: F11 or Alt+Enter switches fullscreen\n"
    "without a display: SDL_VIDEODRIVER=offscreen novela --frames N --screenshot FILE\n";

namespace {

// True only when the whole text is a number that fits T. For "60fps" from_chars stops at the f, so
// the end check fails; leading blanks, a plus sign and an empty text are refused too.
template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the value, even one that starts with a dash, and moves `i` past
        // it so the loop does not read it again. `a` still refers to the option, so messages name
        // it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty folder or name would quietly mean the default one.
            if (out.empty()) {
                error = a + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, seed)) {
                error = "--seed needs a whole number, not " + v;
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // A minus sign parses for an int, so -5 and 0 are left to the range check.
            if (!parseNumber(v, o.frames) || o.frames < 1) {
                error = "--frames needs a positive whole number, not " + v;
                return std::nullopt;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            o.files.push_back(a);
        }
    }
    // Checked after the loop so the two options may come in either order; `frames` is still -1
    // when --frames was not given.
    if (!o.screenshot.empty() && o.frames < 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return o;
}

std::string AppOptions::resolvedContentDir() const {
    if (!contentDir.empty()) return contentDir;
    // A variable set to nothing counts as not set.
    if (const char* env = std::getenv("NOVELA_CONTENT_DIR"); env && *env) return env;
    return ContentFolder::find(ContentFolder::executableDir(), NOVELA_CONTENT_FROM_EXECUTABLE,
                               NOVELA_DEFAULT_CONTENT_DIR);
}

void AppOptions::applyToProcess() const {
    // Tests that a seed was given, not its value, so --seed 0 counts.
    if (seed) engine::Random::seed(*seed);
    if (!dataDir.empty()) engine::DataFolder::override(dataDir);
}
