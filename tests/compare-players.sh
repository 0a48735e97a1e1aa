#!/usr/bin/env bash
# Plays one story with both players along several choice paths and seeds, and fails on the
# first transcript that differs.
#
#   tests/compare-players.sh NOVELA_STORY_BINARY WORK_DIR STORY.ink|STORY.json
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
player="$1"
work="$2"
story="$3"
name="$(basename "${story%.*}")"
mkdir -p "$work"

json="$story"
if [[ "$story" == *.ink ]]; then
  "$here/../scripts/compile-stories" --to "$work" "$story"
  json="$work/$name.json"
fi

paths=(mod 0 1 2 "1,0,2,1,0,2" "2,2,1,1,0,0" "0,1,0,1,0,1,0,1" "3,1,4,1,5,9,2,6")
seeds=(1 42 977)
failed=0
runs=0
for seed in "${seeds[@]}"; do
  for choose in "${paths[@]}"; do
    ours="$work/$name.ours.txt"
    theirs="$work/$name.reference.txt"
    "$player" "$json" --choose "$choose" --seed "$seed" >"$ours" 2>&1 || true
    node "$here/reference-player.js" "$json" --choose "$choose" --seed "$seed" >"$theirs" 2>&1 || true
    runs=$((runs + 1))
    if ! cmp -s "$ours" "$theirs"; then
      echo "$name: transcripts differ with --choose $choose --seed $seed (ours <, reference >):"
      diff "$ours" "$theirs" | head -20
      failed=$((failed + 1))
      break 2
    fi
  done
done
if [ "$failed" -gt 0 ]; then exit 1; fi
echo "$name: $runs transcripts identical"
