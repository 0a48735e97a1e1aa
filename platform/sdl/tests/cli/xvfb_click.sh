#!/usr/bin/env bash
# The game in a real window on a virtual X display: xdotool clicks the Sandbox's add button where
# the window shows it, and the game's own screenshots (F12, armed by NOVELA_TEST_SCREENSHOT) show
# the counter label changed; then again in a square window, which letterboxes the canvas. Every
# wait has a deadline, so a hang fails instead of blocking CI.
set -euo pipefail
novela=$1 probe=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

source "$(dirname "$0")/game_window.sh"
start_game --scene Sandbox --data-dir "$work/data" --seed 1
find_window

shoot before

read -r x y < <("$probe" click-point Sandbox AddButton "$WIDTH" "$HEIGHT")
echo "clicking the add button at $x,$y"
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.5
shoot after

"$probe" region-differs Sandbox Counter "$work/before.png" "$work/after.png" || fail "the counter did not change"

# A square window letterboxes the canvas, and a click still lands on the button it shows.
xdotool windowsize "$window" 900 900
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 900 ] && [ "$HEIGHT" = 900 ] && break
  sleep 0.1
done
sleep 0.5
shoot resized
"$probe" letterboxed "$work/resized.png" 900 900 || fail "the square window is not letterboxed"
read -r x y < <("$probe" click-point Sandbox AddButton 900 900)
echo "clicking the add button at $x,$y"
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.5
shoot clicked-resized
"$probe" region-differs Sandbox Counter "$work/resized.png" "$work/clicked-resized.png" ||
  fail "the counter did not change in the square window"

# Closing the window ends the game cleanly.
kill -TERM "$game"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
wait "$game" || fail "the game exited with status $?"
echo "ok"
