#!/usr/bin/env python3
"""Plays the benchmark story with `novela story` and with the reference player, and prints
how they compare: load time, continue throughput, whole-process time and peak memory, and
whether throughput holds up over a long story. Run by hand; it takes about forty seconds.

usage: story/bench/compare-speed.py --generator GEN_STORY.py [--build DIR] [--work DIR]

GEN_STORY.py is the benchmark story generator (called as GEN_STORY.py OUT.ink KNOTS TURNS).
The build directory defaults to build/ (configure a Release build for figures you publish).
"""
import argparse
import os
import subprocess
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The measured story and the two that show whether throughput drops as a story runs longer.
STORIES = [("main", 3000, 9000), ("short", 3000, 1000), ("long", 3000, 20000)]

GOAL_WHOLE_RUN = 10.0
GOAL_THROUGHPUT = 10.0
GOAL_FLATNESS = 0.20
GOAL_PEAK_MB = 30.0


def run_measured(cmd, stdout_path):
    """Runs cmd with stdout to a file; returns (seconds, peak resident MB, exit status)."""
    with open(stdout_path, "wb") as out:
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, stdout=out)
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    return seconds, usage.ru_maxrss / 1024.0, proc.returncode


def key_values(cmd):
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return {k: float(v) for k, v in (line.split() for line in text.splitlines() if line.strip())}


def prepare(generator, work):
    """Writes and compiles the benchmark stories; unchanged ones are not compiled again."""
    os.makedirs(work, exist_ok=True)
    to_compile = []
    for name, knots, turns in STORIES:
        ink = os.path.join(work, name + ".ink")
        fresh = ink + ".new"
        subprocess.run([sys.executable, generator, fresh, str(knots), str(turns)], check=True,
                       stderr=subprocess.DEVNULL)
        json_path = os.path.join(work, name + ".json")
        same = os.path.exists(ink) and open(ink, "rb").read() == open(fresh, "rb").read()
        if same and os.path.exists(json_path):
            os.remove(fresh)
        else:
            os.replace(fresh, ink)
            to_compile.append(ink)
    if to_compile:
        print("compiling %d benchmark stories..." % len(to_compile), flush=True)
        subprocess.run([os.path.join(REPO, "scripts", "compile-stories"), "--to", work] + to_compile, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--generator", required=True, help="the benchmark story generator (gen_story.py)")
    parser.add_argument("--build", default=os.path.join(REPO, "build"), help="the build directory")
    parser.add_argument("--work", default=None, help="where the stories and transcripts go")
    args = parser.parse_args()
    work = args.work or os.path.join(args.build, "story-bench-work")

    novela = [os.path.join(args.build, "app", "novela"), "story"]
    if not os.path.exists(novela[0]):
        novela = [os.path.join(args.build, "story", "tests", "novela-story")]
    bench = os.path.join(args.build, "story", "bench", "story-bench")
    reference_timing = os.path.join(REPO, "story", "bench", "reference-timing.js")
    reference_player = os.path.join(REPO, "tests", "reference-player.js")

    prepare(args.generator, work)
    main_json = os.path.join(work, "main.json")

    print("timing in process...", flush=True)
    ours = key_values([bench, main_json, "--repeat", "3"])
    theirs = key_values(["node", reference_timing, main_json])

    print("timing whole runs...", flush=True)
    ours_txt = os.path.join(work, "main.ours.txt")
    theirs_txt = os.path.join(work, "main.reference.txt")
    # Interleaved and best of several, so a busy moment on the machine does not decide the ratio.
    runs, reference_runs = [], []
    for _ in range(2):
        runs += [run_measured(novela + [main_json, "--choose", "mod"], ours_txt) for _ in range(3)]
        reference_runs.append(run_measured(["node", reference_player, main_json, "--choose", "mod"], theirs_txt))
    ours_seconds = min(r[0] for r in runs)
    ours_peak = max(r[1] for r in runs)
    theirs_seconds = min(r[0] for r in reference_runs)
    theirs_peak = max(r[1] for r in reference_runs)
    identical = (all(r[2] == 0 for r in runs + reference_runs)
                 and open(ours_txt, "rb").read() == open(theirs_txt, "rb").read())

    # The short story plays in about ten milliseconds, so it takes more runs to see its best.
    short = key_values([bench, os.path.join(work, "short.json"), "--repeat", "15"])
    long = key_values([bench, os.path.join(work, "long.json"), "--repeat", "5"])
    drift = long["lines_per_second"] / short["lines_per_second"] - 1.0

    rows = [
        ("load (ms)", "%.1f" % ours["load_ms"], "%.1f" % theirs["load_ms"], theirs["load_ms"] / ours["load_ms"]),
        ("continue (lines/s)", "%.0f" % ours["lines_per_second"], "%.0f" % theirs["lines_per_second"],
         ours["lines_per_second"] / theirs["lines_per_second"]),
        ("whole run (s)", "%.3f" % ours_seconds, "%.3f" % theirs_seconds, theirs_seconds / ours_seconds),
        ("peak memory (MB)", "%.1f" % ours_peak, "%.1f" % theirs_peak, theirs_peak / ours_peak),
    ]
    print()
    print("%-20s %12s %12s %8s" % ("main story", "ours", "reference", "ratio"))
    for label, a, b, ratio in rows:
        print("%-20s %12s %12s %7.1fx" % (label, a, b, ratio))
    print("%-20s %12s %12s" % ("lines / choices", "%d/%d" % (ours["lines"], ours["choices"]),
                                "%d/%d" % (theirs["lines"], theirs["choices"])))
    print("transcripts identical: %s" % ("yes" if identical else "NO"))
    print("throughput, 1000 turns: %.0f lines/s; 20000 turns: %.0f lines/s (%+.1f%%)"
          % (short["lines_per_second"], long["lines_per_second"], drift * 100))

    goals = [
        ("whole run at least %gx faster" % GOAL_WHOLE_RUN, theirs_seconds / ours_seconds >= GOAL_WHOLE_RUN),
        ("continue throughput at least %gx" % GOAL_THROUGHPUT,
         ours["lines_per_second"] / theirs["lines_per_second"] >= GOAL_THROUGHPUT),
        ("long story throughput within %d%% of short" % (GOAL_FLATNESS * 100), abs(drift) <= GOAL_FLATNESS),
        ("peak memory under %g MB" % GOAL_PEAK_MB, ours_peak < GOAL_PEAK_MB),
        ("same transcript as the reference", identical),
    ]
    print()
    for label, ok in goals:
        print("%s %s" % ("PASS" if ok else "FAIL", label))
    return 0 if all(ok for _, ok in goals) else 1


if __name__ == "__main__":
    sys.exit(main())
