#!/usr/bin/env bash
# Walking in a real window on a virtual X display: in the tutorial office xdotool clicks the floor
# at the left, and the game's own screenshots (F12) show the producer gone from where she stood
# while she walks, and standing at the left once she is there. Every wait has a deadline.
set -euo pipefail
novela=$1 probe=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

source "$(dirname "$0")/game_window.sh"
start_game --scene Game --data-dir "$work/data" --seed 1
find_window

# The tutorial intro gives way to the office after 5 seconds.
sleep 5.5
shoot office

# She stands at x 1600, feet at canvas y 1050; the floor point clicked is at x 400.
read -r x y < <("$probe" canvas-point 400 950 "$WIDTH" "$HEIGHT")
echo "clicking the floor at $x,$y"
xdotool mousemove --window "$window" "$x" "$y" click 1
shoot_until walking 15 "she did not leave where she stood" \
  "$probe" area-differs 1520 700 160 370 "$work/office.png" "$work/walking.png"

# 1200 units at 420 a second: she is there within 3.5 seconds of the click, on an idle machine.
shoot_until arrived 20 "she did not arrive where the floor was clicked" \
  "$probe" area-differs 320 700 160 370 "$work/office.png" "$work/arrived.png"

kill -TERM "$game"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
wait "$game" || fail "the game exited with status $?"
echo "ok"
