#!/usr/bin/env bash
# The installed desktop entry and metainfo pass Debian's validators, offline, and agree with each
# other and with the installed icon (validate-tree looks at the installed tree as a whole).
set -euo pipefail
prefix=$1 id=$2
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
# Neither validator looks for the icon the entry names.
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
for dir in scalable/apps 48x48/apps; do
  ls "$prefix/share/icons/hicolor/$dir/$icon".* >/dev/null 2>&1 || { echo "no icon '$icon' in hicolor/$dir"; exit 1; }
done
echo "ok"
