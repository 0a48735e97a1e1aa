# Sourced by the tests that drive the game in a window on a virtual display (after
# virtual_display.sh): starts the game, finds its window, and takes the game's own screenshots.
# Expects $novela and $work; sets $game, $window, $WIDTH and $HEIGHT.

# Starts the game with the given arguments; F12 writes the shown frame to $work/frame.png.
start_game() {
  NOVELA_TEST_SCREENSHOT="$work/frame.png" "$novela" "$@" >"$work/novela.out" 2>&1 &
  game=$!
  pids+=("$game")
}

fail() {
  echo "$1"
  echo "--- focus: $(xdotool getwindowfocus 2>&1), game running: $(kill -0 "$game" 2>/dev/null && echo yes || echo no)"
  echo "--- game output:"
  cat "$work/novela.out"
  exit 1
}

# Waits for the game's window, and gives it the keyboard: keys go to the window under the
# pointer when no window manager gives out focus.
find_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Novela$' | head -n1) || fail "no game window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window $window, $WIDTH x $HEIGHT"
  xdotool mousemove --window "$window" 2 2
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.5
}

shots() { grep -c "^Screenshot: " "$work/novela.out" || true; }

# Writes the next frame the game shows to $work/NAME.png, through the game's own screenshot key.
# The key is pressed again if the game has not answered within a few seconds.
shoot() {
  local before
  before=$(shots)
  for _ in 1 2 3; do
    xdotool key F12
    for _ in $(seq 50); do
      [ "$(shots)" -gt "$before" ] && break 2
      sleep 0.1
    done
    echo "no screenshot yet; pressing F12 again"
  done
  [ "$(shots)" -gt "$before" ] || fail "no screenshot"
  mv "$work/frame.png" "$work/$1.png"
}

# Shoots $work/NAME.png again and again until CHECK (a command, run after each shot) passes, or
# fails with MESSAGE after SECONDS: a loaded machine runs fewer frames a second, and the game's
# clock, which takes at most a tenth of a second a frame, falls behind the wall clock.
shoot_until() {
  local name=$1 seconds=$2 message=$3
  shift 3
  local deadline=$((SECONDS + seconds))
  until shoot "$name" && "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$message"
    sleep 0.3
  done
}
