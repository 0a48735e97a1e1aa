#!/usr/bin/env bash
# A game opens filling the screen when settings.json says so, and in a window otherwise; the
# "Window open" line says which.
set -euo pipefail
novela=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen

run=0
# opens WANTED SETTINGS-TEXT
opens() {
  run=$((run + 1))
  local data="$work/$run"
  mkdir -p "$data"
  [ -z "$2" ] || printf '%s' "$2" >"$data/settings.json"
  timeout 60 "$novela" --data-dir "$data" --mute --frames 1 >/dev/null
  grep -q "Window open: .*, $1, data in " "$data/novela.log" || {
    echo "run $run ($2): the window did not open $1"
    grep "Window open" "$data/novela.log" || true
    exit 1
  }
}

opens "in a window" ""
opens "fullscreen" '{"fullscreen": true}'
opens "in a window" '{"fullscreen": false, "language": "en"}'
echo "ok"
