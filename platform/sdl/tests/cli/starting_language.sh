#!/usr/bin/env bash
# The language a game starts in: --lang, else the one kept in settings.json, else the system's
# (LANGUAGE, then LANG) when it names Spanish or English, else Spanish. A broken settings file is
# one log line naming it and the game still starts. The "Window open" line says the language.
set -euo pipefail
novela=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen

run=0
# starts_in WANTED SETTINGS-TEXT [ENV...] -- [OPTIONS...]
starts_in() {
  local wanted=$1 settings=$2
  shift 2
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  run=$((run + 1))
  local data="$work/$run"
  mkdir -p "$data"
  [ -z "$settings" ] || printf '%s' "$settings" >"$data/settings.json"
  env -u LANGUAGE -u LANG -u LC_ALL "${env[@]}" timeout 60 "$novela" --data-dir "$data" --frames 1 "$@" >/dev/null
  local found
  found=$(sed -n 's/.*Window open: .*, language \([a-z]*\), .*/\1/p' "$data/novela.log" | tail -n1)
  [ "$found" = "$wanted" ] || { echo "run $run ($settings ${env[*]} $*): started in '$found', wanted $wanted"; exit 1; }
}

starts_in es "" --
starts_in en "" LANG=en_GB.UTF-8 --
starts_in es "" LANG=fr_FR.UTF-8 --
starts_in en "" LANGUAGE=fr:en LANG=es_MX.UTF-8 --
starts_in es '{"language": "es"}' LANG=en_US.UTF-8 --
starts_in en '{"language": "en"}' LANG=es_ES.UTF-8 --
starts_in en '{"language": "es"}' -- --lang en
starts_in en '{"language": "fr"}' LANG=en_US.UTF-8 --
grep -q 'settings.json: language must be "es" or "en"; using the default settings' "$work/$run/novela.log" ||
  { echo "a bad settings file was not named in the log"; exit 1; }

# A bad --lang is a bad command line.
if "$novela" --lang fr --frames 1 2>"$work/err.txt"; then echo "--lang fr was taken"; exit 1; fi
grep -q -- "--lang needs es or en, not fr" "$work/err.txt" || { cat "$work/err.txt"; exit 1; }
echo "ok"
