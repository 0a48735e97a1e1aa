#!/usr/bin/env bash
# Under a file size limit (ulimit -f) a write that passes it fails with EFBIG instead of the
# system ending the game: each file the game writes says so and the game goes on or exits with
# its own status, never killed by SIGXFSZ (status 153).
set -uo pipefail
novela=$1 work=$2 scenario=$3
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen

failures=0
# limited STATUS TEXT -- ARGS...: novela ARGS under a limit of 0 bytes exits with STATUS and
# prints a line holding TEXT. Its output goes to a pipe, which the limit does not cover.
limited() {
    local status=$1 text=$2
    shift 3
    local out
    out=$( (ulimit -f 0 && exec timeout 60 "$novela" "$@") 2>&1)
    local got=$?
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAILED: novela $* exited $got (wanted $status) and printed:"
        sed 's/^/    /' <<<"$out"
        echo "    (wanted a line with: $text)"
        failures=$((failures + 1))
    fi
}

limited 0 "3 passed, 0 failed" -- scenario --data-dir "$work" "$scenario"
limited 0 "cannot write the log file $work/log/novela.log (File too large)" -- --data-dir "$work/log" --frames 2
limited 1 "File too large" -- --data-dir "$work/shot" --frames 2 --screenshot "$work/shot.png"

[ "$failures" = 0 ] || exit 1
echo "ok"
