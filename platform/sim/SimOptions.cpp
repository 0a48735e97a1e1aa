/*
 * Turns the words of the command line into checked options, or into one error line and no value. A
 * single pass reads each option and tests its value as it comes; rules that need the whole line,
 * such as required options and what "all" stands for, wait until the loop is over. The lambdas in
 * the loop share the current word, its value and the index, so reading a value also moves the loop
 * past it.
 */
#include "platform/sim/SimOptions.h"

#include <charconv>
#include <set>

#include "platform/sim/Strategy.h"

namespace sim {

const char* const kSimUsage =
    "usage: novela sim --runs N --strategy NAME [--mode clasico|desafio] [--seed S] [--jobs J]\n"
    "                  [--chart FILE.png|FILE.svg] [--csv FILE] [--content DIR]\n"
    "plays the game scene headless N times with a scripted player and reports how the runs ended\n"
    "  --runs N          runs per strategy\n"
    "  --strategy NAME   random, careful, corrupt, greedy, newcomer, or all (each of them N times;\n"
    "                    in clasico all leaves the newcomer out, as the report always has)\n"
    "  --mode WORD       the way to play: clasico (the default) or desafio\n"
    "  --seed S          run i plays on a seed made from S and i alone (default 1)\n"
    "  --jobs J          split the runs among J processes; the report is the same for any J\n"
    "  --chart FILE      draw the ending shares and money per day (PNG or SVG, by the name's end)\n"
    "  --csv FILE        write one row per run\n"
    "  --content DIR     read the game from DIR\n"
    "the report goes to standard output; the progress bar and the timing to standard error\n";

namespace {

// Succeeds only when the whole text is one number that fits T. from_chars skips no spaces and
// takes no plus sign, so " 5", "+5" and "5x" all fail, as does "-1" for an unsigned type.
template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The size test comes first because the subtraction would wrap for a text shorter than the ending.
// Case counts: .PNG does not match .png.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string strategyList() {
    std::string list;
    for (const auto& name : strategyNames()) list += name + ", ";
    return list + "all";
}

} // namespace

std::optional<SimOptions> SimOptions::parse(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool runsGiven = false;
    std::string strategy;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Takes the next word whatever it looks like, so "--csv --runs" names a file called
            // --runs.
            v = args[++i];
            // An empty file or folder name would quietly mean none, or the default one.
            if (v.empty()) {
                error = a + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        // The second of two would quietly win over the first.
        if (a.size() > 1 && a[0] == '-' && !given.insert(a == "-h" ? "--help" : a).second) {
            // Reached also for -h together with --help, since both are recorded as --help. Values
            // are not recorded, as value() has already stepped over them.
            error = a + " is given twice";
            return std::nullopt;
        }
        // A number too large for int fails in parseNumber and one merely above largest fails the
        // range test; both give the same message.
        auto count = [&](int& out, int largest) {
            if (!value()) return false;
            if (!parseNumber(v, out) || out < 1 || out > largest) {
                error = a + " needs a whole number from 1 to " + std::to_string(largest) + ", not " + v;
                return false;
            }
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--runs") {
            if (!count(o.runs, kMaxRuns)) return std::nullopt;
            runsGiven = true;
        } else if (a == "--jobs") {
            if (!count(o.jobs, kMaxJobs)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value()) return std::nullopt;
            // Zero is a valid seed, so this goes to parseNumber directly rather than through
            // count, which starts at 1.
            if (!parseNumber(v, o.seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not " + v;
                return std::nullopt;
            }
        } else if (a == "--strategy") {
            if (!value()) return std::nullopt;
            strategy = v;
        } else if (a == "--mode") {
            if (!value()) return std::nullopt;
            const auto mode = game::modeNamed(v);
            if (!mode) {
                error = "--mode needs " + game::modeWords() + ", not " + v;
                return std::nullopt;
            }
            o.mode = *mode;
        } else if (a == "--chart") {
            if (!value()) return std::nullopt;
            if (!endsWith(v, ".png") && !endsWith(v, ".svg")) {
                error = "--chart needs a file name ending in .png or .svg, not " + v;
                return std::nullopt;
            }
            o.chart = v;
        } else if (a == "--csv") {
            if (!value()) return std::nullopt;
            o.csv = v;
        } else if (a == "--content") {
            if (!value()) return std::nullopt;
            o.contentDir = v;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone dash does not come here: it is too short to be an option and falls to the
            // last branch as an unexpected word.
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            error = "unexpected word " + a + " (every value follows its option)";
            return std::nullopt;
        }
    }
    // Help is answered before the required options are checked but after the whole line is read,
    // so --help alone succeeds while --help with an unknown option still fails.
    if (o.help) return o;
    if (!runsGiven) {
        error = "--runs N is missing";
        return std::nullopt;
    }
    if (strategy.empty()) {
        error = "--strategy NAME is missing (one of " + strategyList() + ")";
        return std::nullopt;
    }
    if (strategy == "all") {
        // The mode is final only now, so "--strategy all --mode desafio" and the reverse order
        // give the same list.
        o.strategies = allStrategiesFor(o.mode);
    } else if (makeStrategy(strategy)) {
        o.strategies = {strategy};
    } else {
        error = "unknown strategy " + strategy + " (one of " + strategyList() + ")";
        return std::nullopt;
    }
    return o;
}

} // namespace sim
