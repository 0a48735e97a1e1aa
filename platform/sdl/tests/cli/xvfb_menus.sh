#!/usr/bin/env bash
# The menus in a real window on a virtual X display: xdotool clicks "Jugar" on the main menu, the
# game's pause button, "Reanudar", then Escape and the pause menu's "Salir". The game's own
# screenshots (F12) show each step, and the game must close by itself with status 0 after writing
# "Quitting Game", a line only the game scene's pause menu writes. Every wait has a deadline.
set -euo pipefail
novela=$1 probe=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

source "$(dirname "$0")/game_window.sh"
start_game --data-dir "$work/data" --seed 1
find_window

# Clicks the object PATH of SCENE where the window shows it.
click() {
  local x y
  read -r x y < <("$probe" click-point "$1" "$2" "$WIDTH" "$HEIGHT")
  echo "clicking $2 at $x,$y"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.5
}

shoot main-menu

click MainMenu PlayButton
shoot_until game 15 "the main menu did not give way to the game" \
  "$probe" region-differs MainMenu PlayButton "$work/main-menu.png" "$work/game.png"

click Game StatusBar/PauseButton
shoot_until paused 15 "the pause button did not open the pause menu" \
  "$probe" region-differs Game PauseMenuUI/Paused "$work/game.png" "$work/paused.png"

click Game PauseMenuUI/Paused/ResumeButton
shoot_until resumed 15 "resuming did not close the pause menu" \
  "$probe" region-differs Game PauseMenuUI/Paused "$work/paused.png" "$work/resumed.png"

xdotool key Escape
shoot_until paused-again 15 "Escape did not open the pause menu" \
  "$probe" region-differs Game PauseMenuUI/Paused "$work/resumed.png" "$work/paused-again.png"
click Game PauseMenuUI/Paused/QuitButton
for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the pause menu's quit button did not close the game"
wait "$game" || fail "the game exited with status $?"
grep -qx "Quitting Game" "$work/novela.out" || fail "no \"Quitting Game\" line"
echo "ok"
