#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts each piece in its standard place: the executable,
# the content as the source has it (less the ink sources) with the compiled catalogs beside it,
# the desktop entry, the metainfo, the icon as SVG and as PNGs of their stated size, and the man page.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 content=$4 id=$5
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$1"; exit 1; }
[ -x "$prefix/bin/novela" ] || fail "no executable bin/novela"
diff -r -x '*.ink' -x locale "$content" "$prefix/share/novela/content" || fail "the installed content differs from the source's"
for language in es en; do
  cmp -s "$build/locale/$language.mo" "$prefix/share/novela/content/locale/$language.mo" || fail "no catalog locale/$language.mo"
done
! find "$prefix/share/novela/content" -name '*.ink' | grep -q . || fail "ink sources were installed"
for f in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/novela.6; do
  [ -s "$prefix/$f" ] || fail "no $f"
done
cmp -s "$content/art/app_icon.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon is not the app icon"
for size in 16 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
echo "ok"
