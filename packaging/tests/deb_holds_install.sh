#!/usr/bin/env bash
# CPack's .deb, unpacked into a scratch root, holds the same files as `cmake --install` (the
# executable stripped, everything else byte for byte), depends on the Debian packages the game
# needs at run time, and the game runs from the scratch root.
set -euo pipefail
cpack=$1 config=$2 prefix=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
fail() { echo "$1"; exit 1; }

"$cpack" --config "$config" -G DEB -B "$work" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/novela_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "wanted one novela_*.deb in $work"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line ("libc6 (>= 2.35)" gives "libc6").
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 fonts-lato libstdc++6 libc6; do
  grep -qxF "$p" <<<"$names" || fail "the package does not depend on $p"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "not in the games section"

root="$work/root"
dpkg -x "$deb" "$root"
[ "$(ls "$root")" = usr ] || fail "the package holds more than usr/: $(ls "$root")"
list() { (cd "$1" && find . \( -type f -o -type l \) | sort); }
diff <(list "$prefix") <(list "$root/usr") || fail "the package and the install hold different files"
while read -r f; do
  [ "$f" = ./bin/novela ] && continue
  cmp -s "$prefix/$f" "$root/usr/$f" || fail "$f differs between the package and the install"
done < <(list "$prefix")
file -b "$root/usr/bin/novela" | grep -q "ELF.*, stripped" || fail "the packaged executable is not stripped"

SDL_VIDEODRIVER=offscreen timeout 60 "$root/usr/bin/novela" --data-dir "$work/data" --frames 1 >/dev/null
grep -qF "content from $(realpath "$root/usr/share/novela/content")" "$work/data/novela.log" \
  || fail "the packaged game did not read its own content"
echo "ok"
