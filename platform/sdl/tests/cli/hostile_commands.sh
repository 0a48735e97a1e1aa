#!/usr/bin/env bash
# Bad arguments and bad content through the real `novela`: each case ends with its exit status and
# says what went wrong in a line naming the file, never a crash, a hang or a success that was not.
set -uo pipefail
novela=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen

# Content folders, each broken in one way.
mkdir -p "$work/no-build-list" "$work/deep/scenes" "$work/overflow/scenes"
printf '{"scenes": ["scenes/Deep.json"]}' >"$work/deep/build.json"
{ printf '{"objects": [{"name": "A", "position": '; head -c 30000 /dev/zero | tr '\0' '['; } >"$work/deep/scenes/Deep.json"
printf '{"scenes": ["scenes/Big.json"]}' >"$work/overflow/build.json"
printf '{"objects": [{"name": "A", "position": [1e400, 0]}]}' >"$work/overflow/scenes/Big.json"
printf 'scene Sandbox\nadvance inf\n' >"$work/advance.scenario"
printf 'scene Sandbox\ntimescale nan\n' >"$work/timescale.scenario"
printf 'scene Sandbox\nscreenshot /dev/full\n' >"$work/full.scenario"
printf '# only a comment\n\n' >"$work/empty.scenario"
# A screenshot's name ends in .png; this one leads to a device that takes nothing.
ln -s /dev/full "$work/full.png"

failures=0
# expect STATUS TEXT -- ARGS...: the run exits with STATUS and prints a line holding TEXT.
expect() {
    local status=$1 text=$2
    shift 3
    timeout 60 "$novela" "$@" >"$work/out" 2>&1
    local got=$?
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$work/out"; then
        echo "FAILED: novela $* exited $got (wanted $status) and printed:"
        sed 's/^/    /' "$work/out"
        echo "    (wanted a line with: $text)"
        failures=$((failures + 1))
    fi
}

data=(--data-dir "$work/data")
expect 2 "$work:0: error: is a directory, not a file" -- scenario --content "$content" "$work"
expect 2 "/dev/zero:0: error: is not a regular file" -- scenario --content "$content" /dev/zero
expect 1 "advance.scenario:2: error: bad value inf" -- scenario --content "$content" "$work/advance.scenario"
expect 1 "timescale.scenario:2: error: bad value nan" -- scenario --content "$content" "$work/timescale.scenario"
expect 1 "full.scenario:2: error: screenshot failed: /dev/full: cannot be written: No space left on device" \
    -- scenario --content "$content" "$work/full.scenario"
expect 2 "empty.scenario:0: error: holds no command, only blank lines and comments" \
    -- scenario --content "$content" "$work/empty.scenario"
expect 1 "$work/full.png: cannot be written: No space left on device" \
    -- "${data[@]}" --content "$content" --scene Sandbox --frames 2 --screenshot "$work/full.png"
expect 2 "--screenshot needs a file name ending in .png, not $work/shot.bmp" \
    -- "${data[@]}" --frames 2 --screenshot "$work/shot.bmp"
expect 2 "--window is an option of novela scenario only" -- "${data[@]}" --window --frames 1
expect 1 "$work/no-build-list/build.json: cannot be read: No such file or directory" \
    -- "${data[@]}" --content "$work/no-build-list" --frames 1
expect 1 "scenes/Deep.json: line 1, column 101: nested deeper than 64 levels" \
    -- "${data[@]}" --content "$work/deep" --frames 1
expect 1 "scenes/Big.json: line 1, column 41: objects[0].position[0]: the number 1e400 is out of range" \
    -- "${data[@]}" --content "$work/overflow" --frames 1
expect 2 "--data-dir needs a value that is not empty" -- --data-dir "" --frames 1

[ "$failures" = 0 ] || exit 1
echo "ok"
