#!/usr/bin/env bash
# `novela scenario --window` stops promptly on SIGTERM and on Ctrl-C (SIGINT), which SDL turns into
# the window's quit event: the run ends where it is, says so, and exits 1, instead of running on
# headless through an hour of frames.
set -uo pipefail
novela=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"
# Ten hours of frames: long even headless.
{ echo "scene Sandbox"; for _ in $(seq 10); do echo "frames 216000"; done; echo "expect scene Sandbox"; } >"$work/long.scenario"

# Job control, so that the background runs get SIGINT as a terminal would give it; a script's
# background jobs otherwise start with it ignored.
set -m
failures=0
for signal in TERM INT; do
  out="$work/$signal.out"
  "$novela" scenario --window --data-dir "$work" "$work/long.scenario" >"$out" 2>&1 &
  run=$!
  pids+=("$run")
  if ! timeout 20 xdotool search --sync --onlyvisible --name '^Novela - scenario$' >/dev/null; then
    echo "FAILED ($signal): no scenario window"
    failures=$((failures + 1))
    continue
  fi
  sleep 0.5
  kill -"$signal" "$run"
  for _ in $(seq 50); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$run" 2>/dev/null; then
    echo "FAILED ($signal): still running 5 s after the signal"
    kill -KILL "$run"
    failures=$((failures + 1))
    continue
  fi
  wait "$run"
  status=$?
  if [ "$status" != 1 ] ||
    ! grep -qxF "$work/long.scenario:2: error: the run was stopped: its window was closed or it was asked to quit" "$out" ||
    [ "$(tail -n 1 "$out")" != "0 passed, 1 failed" ]; then
    echo "FAILED ($signal): exited $status and printed:"
    sed 's/^/    /' "$out"
    failures=$((failures + 1))
  fi
done

[ "$failures" = 0 ] || exit 1
echo "ok"
