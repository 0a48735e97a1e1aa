// Times the story runtime on one compiled story: loading, and continuing through the whole
// story with the `--choose mod` policy, without printing. Run by hand (see docs/stories.md);
// compare-speed.py runs it beside the reference player.
//
//   story-bench FILE.json [--repeat N]
#include "story/Story.h"
#include "story/StoryError.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double loadMs = 0;
    double playMs = 0;
    long lines = 0;
    long choices = 0;
    long tags = 0;
};

Run playOnce(const std::string& file) {
    Run run;
    const auto loadStart = Clock::now();
    story::Story story = story::Story::fromFile(file);
    run.loadMs = millisecondsSince(loadStart);

    const auto playStart = Clock::now();
    std::size_t tagCount = 0;
    for (long turn = 0;; ++turn) {
        while (story.canContinue()) {
            story.continueLine();
            tagCount += story.currentTags().size();
            ++run.lines;
        }
        const auto& open = story.currentChoices();
        if (open.empty()) break;
        story.choose(static_cast<int>(static_cast<std::size_t>(turn) % open.size()));
        ++run.choices;
    }
    run.playMs = millisecondsSince(playStart);
    run.tags = static_cast<long>(tagCount);
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: story-bench FILE.json [--repeat N]\n";
        return 2;
    }
    const std::string file = argv[1];
    int repeat = 3;
    if (argc >= 4 && std::string(argv[2]) == "--repeat") repeat = std::max(1, std::atoi(argv[3]));

    Run best;
    try {
        for (int i = 0; i < repeat; ++i) {
            Run r = playOnce(file);
            if (i == 0 || r.loadMs < best.loadMs) best.loadMs = r.loadMs;
            if (i == 0 || r.playMs < best.playMs) best.playMs = r.playMs;
            best.lines = r.lines;
            best.choices = r.choices;
            best.tags = r.tags;
        }
    } catch (const story::StoryError& e) {
        std::cerr << file << ": " << e.what() << '\n';
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // One "key value" pair a line, best of the runs, for scripts to read.
    std::printf("load_ms %.3f\n", best.loadMs);
    std::printf("play_ms %.3f\n", best.playMs);
    std::printf("lines %ld\n", best.lines);
    std::printf("choices %ld\n", best.choices);
    std::printf("tags %ld\n", best.tags);
    std::printf("lines_per_second %.0f\n", static_cast<double>(best.lines) / (best.playMs / 1000.0));
    std::printf("peak_kb %ld\n", usage.ru_maxrss);
    return 0;
}
