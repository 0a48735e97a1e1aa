#!/usr/bin/env bash
# The man page renders without a warning and names every command and option the executable's own
# usage texts offer, so the two cannot drift apart unnoticed.
set -euo pipefail
prefix=$1
page="$prefix/share/man/man6/novela.6"
novela="$prefix/bin/novela"

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
text=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null)

usage=$("$novela" --help; "$novela" scenario --help; "$novela" story 2>&1 || true)
missing=0
for word in scenario story $(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
  grep -qF -- "$word" <<<"$text" || { echo "the man page does not mention $word"; missing=1; }
done
[ "$missing" = 0 ]
echo "ok"
