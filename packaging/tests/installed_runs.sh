#!/usr/bin/env bash
# The installed game runs from its prefix and reads the content installed beside it, not the
# source tree's: straight from bin/ (drawing the first frame exactly as the build tree's game does
# with the same seed), from a copy of the prefix elsewhere started through a symbolic link, and
# with NOVELA_CONTENT_DIR still taking precedence.
set -euo pipefail
prefix=$1 built=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen

# The content folder the game's log says it read (the last "Window open" line).
content_read() { sed -n 's/.*Window open: .*, content from //p' "$1/novela.log" | tail -n1; }
expect_content() {
  local data=$1 wanted
  wanted=$(realpath "$2")
  [ "$(content_read "$data")" = "$wanted" ] || { echo "read content from '$(content_read "$data")', wanted $wanted"; exit 1; }
}

timeout 60 "$prefix/bin/novela" --data-dir "$work/data" --seed 1 --frames 30 --screenshot "$work/shot.png" >/dev/null
file -b "$work/shot.png" | grep -q "^PNG image data, 1920 x 1080," || { echo "shot.png: $(file -b "$work/shot.png")"; exit 1; }
timeout 60 "$built" --data-dir "$work/data-built" --seed 1 --frames 30 --screenshot "$work/built.png" >/dev/null
cmp -s "$work/shot.png" "$work/built.png" || { echo "the installed game draws another picture than the build tree's"; exit 1; }
expect_content "$work/data" "$prefix/share/novela/content"

cp -a "$prefix" "$work/moved"
mkdir "$work/links" && ln -s "$work/moved/bin/novela" "$work/links/novela"
timeout 60 "$work/links/novela" --data-dir "$work/data-moved" --frames 1 >/dev/null
expect_content "$work/data-moved" "$work/moved/share/novela/content"

# A content folder of its own whose build list starts with the Sandbox.
cp -a "$prefix/share/novela/content" "$work/own-content"
printf '{ "scenes": [ "scenes/Sandbox.json" ] }\n' >"$work/own-content/build.json"
NOVELA_CONTENT_DIR="$work/own-content" timeout 60 "$prefix/bin/novela" --data-dir "$work/data-own" --frames 1 >/dev/null
expect_content "$work/data-own" "$work/own-content"
grep -q "scene Sandbox" "$work/data-own/novela.log" || { echo "NOVELA_CONTENT_DIR's build list was not used"; exit 1; }
echo "ok"
