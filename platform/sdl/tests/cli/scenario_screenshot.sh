#!/usr/bin/env bash
# `screenshot FILE` in a scenario writes what the renderer draws, headless, and the frame after a
# click differs from the one before it where the counter label is.
set -euo pipefail
novela=$1 probe=$2 work=$3 scenario=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"

env -u DISPLAY timeout 60 "$novela" scenario --seed 1 --data-dir "$work/data" "$scenario"
"$probe" region-differs Sandbox Counter before.png after.png
"$probe" shows-own-colour Sandbox Background after.png
echo "ok"
