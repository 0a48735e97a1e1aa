#!/usr/bin/env bash
# `novela scenario --window` plays a scenario in a window on a virtual X display, and its
# screenshots still come from the renderer.
set -euo pipefail
novela=$1 probe=$2 work=$3 scenario=$4
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

cd "$work"
timeout 60 "$novela" scenario --window --seed 1 --data-dir "$work/data" "$scenario"
"$probe" region-differs Sandbox Counter before.png after.png
echo "ok"
