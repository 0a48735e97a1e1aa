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

NOVELA_TEST_SCREENSHOT="$work/frame.png" "$novela" --data-dir "$work/data" --seed 1 >"$work/novela.out" 2>&1 &
game=$!
pids+=("$game")

fail() {
  echo "$1"
  echo "--- game running: $(kill -0 "$game" 2>/dev/null && echo yes || echo no)"
  echo "--- game output:"
  cat "$work/novela.out"
  exit 1
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Novela$' | head -n1) || fail "no game window"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window, $WIDTH x $HEIGHT"

shots() { grep -c "^Screenshot: " "$work/novela.out" || true; }

# Writes the next frame the game shows to NAME.png through the game's screenshot key.
shoot() {
  local before
  before=$(shots)
  for _ in 1 2 3; do
    xdotool key F12
    for _ in $(seq 50); do
      [ "$(shots)" -gt "$before" ] && break 2
      sleep 0.1
    done
  done
  [ "$(shots)" -gt "$before" ] || fail "no screenshot"
  mv "$work/frame.png" "$work/$1.png"
}

# Clicks the object PATH of SCENE where the window shows it.
click() {
  local x y
  read -r x y < <("$probe" click-point "$1" "$2" "$WIDTH" "$HEIGHT")
  echo "clicking $2 at $x,$y"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.5
}

xdotool mousemove --window "$window" 2 2
xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.5
shoot main-menu

click MainMenu PlayButton
shoot game
"$probe" region-differs MainMenu PlayButton "$work/main-menu.png" "$work/game.png" >/dev/null ||
  fail "the main menu did not give way to the game"

click Game StatusBar/PauseButton
shoot paused
"$probe" region-differs Game PauseMenuUI/Paused "$work/game.png" "$work/paused.png" >/dev/null ||
  fail "the pause button did not open the pause menu"

click Game PauseMenuUI/Paused/ResumeButton
shoot resumed
"$probe" region-differs Game PauseMenuUI/Paused "$work/paused.png" "$work/resumed.png" >/dev/null ||
  fail "resuming did not close the pause menu"

xdotool key Escape
sleep 0.5
click Game PauseMenuUI/Paused/QuitButton
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the pause menu's quit button did not close the game"
wait "$game" || fail "the game exited with status $?"
grep -qx "Quitting Game" "$work/novela.out" || fail "no \"Quitting Game\" line"
echo "ok"
