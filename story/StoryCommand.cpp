/*
 * Plays a story file from the command line: the arguments become options, the file is loaded, a
 * given seed is set, and the transcript goes to standard output. Complaints go to standard error,
 * and a refused command line, a loading error or a playing error each return 2.
 */
#include "story/StoryCommand.h"

#include "story/Story.h"
#include "story/StoryError.h"
#include "story/TranscriptPlayer.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace {

struct Options {
    std::string file;
    story::TranscriptPlayer::Policy policy;
    std::optional<std::int64_t> seed;
};

int usage(const std::string& reason) {
    if (!reason.empty()) std::cerr << "novela story: " << reason << '\n';
    std::cerr << "usage: novela story FILE.json [--choose LIST|mod] [--seed N]\n"
                 "  LIST is comma-separated choice numbers; mod takes turn % open choices\n";
    return 2;
}

// The whole string must be a number, so "", "12x" and "+5" fail, as does a value too large for 64
// bits; "-3" passes.
bool parseInt(const std::string& s, std::int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseList(const std::string& s, std::vector<int>& out) {
    std::size_t start = 0;
    // With <= an empty last piece is still parsed and refused: for "1," start becomes 2, which is
    // the size, and the piece "" fails. For "0,2" start goes 0, 2, 4 and the loop ends.
    while (start <= s.size()) {
        std::size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        std::int64_t n = 0;
        if (!parseInt(s.substr(start, comma - start), n) || n < 0 || n > 1'000'000) return false;
        out.push_back(static_cast<int>(n));
        start = comma + 1;
    }
    return true;
}

// An option without its value, a second file name or an unknown "--" option ends in the last
// branch; reason stays empty then, so only the usage text is printed.
bool parseArgs(const std::vector<std::string>& args, Options& o, std::string& reason) {
    bool chooseGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The second of two would quietly win over the first.
        if ((a == "--choose" && chooseGiven) || (a == "--seed" && o.seed)) {
            reason = a + " is given twice";
            return false;
        }
        if (a == "--choose") chooseGiven = true;
        if (a == "--choose" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (v == "mod") o.policy.modulo = true;
            else if (!parseList(v, o.policy.list)) return false;
        } else if (a == "--seed" && i + 1 < args.size()) {
            std::int64_t seed = 0;
            if (!parseInt(args[++i], seed)) return false;
            o.seed = seed;
        } else if (o.file.empty() && a.rfind("--", 0) != 0) {
            o.file = a;
        } else {
            return false;
        }
    }
    return !o.file.empty();
}

} // namespace

int runStoryCommand(const std::vector<std::string>& args) {
    Options options;
    std::string reason;
    if (!parseArgs(args, options, reason)) return usage(reason);

    std::optional<story::Story> story;
    try {
        story.emplace(story::Story::fromFile(options.file));
    } catch (const story::StoryError& e) {
        std::cerr << options.file << ": " << e.what() << '\n';
        return 2;
    }
    if (options.seed) story->setSeed(*options.seed);

    try {
        story::TranscriptPlayer::play(*story, options.policy, std::cout);
    } catch (const story::StoryError& e) {
        // Puts out the lines already played before the error, so the two keep their order on a
        // shared terminal.
        std::cout.flush();
        std::cerr << options.file << ": " << e.what() << '\n';
        return 2;
    }
    std::cout.flush();
    return 0;
}
