#!/usr/bin/env bash
# On a 20:9 screen the backdrops, the status bar and the dimming layers reach both edges, and
# below the status bar the canvas looks exactly as it does on a 16:9 screen.
set -euo pipefail
novela=$1 probe=$2 work=$3 scenario=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"

env -u DISPLAY timeout 60 "$novela" scenario --seed 1 --data-dir "$work/data" "$scenario"
for shot in menu phone pause; do
    "$probe" fills-width "$shot-wide.png"
    "$probe" canvas-matches 0 110 1920 970 "$shot-wide.png" "$shot.png"
done
echo "ok"
