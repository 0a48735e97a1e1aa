#!/usr/bin/env bash
# Without a display and without the offscreen driver, `novela` says in one line how to run it and
# exits with status 2 (not a crash).
set -uo pipefail
novela=$1 work=$2
rm -rf "$work" && mkdir -p "$work"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$novela" --data-dir "$work/data" --frames 1 \
  >"$work/out" 2>"$work/err"
status=$?
cat "$work/err"
[ "$status" = 2 ] || { echo "exit status $status, wanted 2"; exit 1; }
[ "$(wc -l <"$work/err")" = 1 ] || { echo "wanted one line on standard error"; exit 1; }
grep -q "SDL_VIDEODRIVER=offscreen" "$work/err" && grep -q "xvfb-run" "$work/err" || { echo "no hint how to run"; exit 1; }
echo "ok"
