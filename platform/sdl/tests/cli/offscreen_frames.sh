#!/usr/bin/env bash
# `novela --frames N --screenshot FILE` with SDL's offscreen driver (CI has no display): it exits 0,
# the PNG shows the scene, and the log went to novela.log in the data folder.
set -euo pipefail
novela=$1 probe=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

SDL_VIDEODRIVER=offscreen timeout 60 "$novela" --scene Sandbox --data-dir "$work/data" --seed 1 \
  --frames 30 --screenshot "$work/shot.png"

"$probe" shows-own-colour Sandbox AddButton "$work/shot.png"
"$probe" shows-own-colour Sandbox Background "$work/shot.png"
grep -q "Screenshot: $work/shot.png" "$work/data/novela.log"
echo "ok"
