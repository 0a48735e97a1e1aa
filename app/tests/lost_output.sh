#!/usr/bin/env bash
# Every command whose standard output is its report fails, with one line on standard error, when
# that output cannot be written (/dev/full takes nothing); the same command into a file succeeds.
set -uo pipefail
novela=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
printf 'scene Sandbox\nexpect scene Sandbox\n' >"$work/pass.scenario"
story="$content/stories/sandbox_walk.json"

failures=0
# check ARGS...: exit 0 into a file, exit 1 and the one line into /dev/full.
check() {
    if ! timeout 60 "$novela" "$@" >"$work/out" 2>"$work/err"; then
        echo "FAILED: novela $* did not succeed into a file:"
        sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
        return
    fi
    timeout 60 "$novela" "$@" >/dev/full 2>"$work/err"
    local got=$?
    local wanted="novela: cannot write the standard output: No space left on device"
    # The simulator times itself on standard error too; the failure is said once, last.
    if [ "$got" != 1 ] || [ "$(tail -n 1 "$work/err")" != "$wanted" ] || [ "$(grep -c 'cannot write' "$work/err")" != 1 ]; then
        echo "FAILED: novela $* > /dev/full exited $got (wanted 1) and said:"
        sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}

check --help
check scenario --help
check sim --help
check scenario --content "$content" --data-dir "$work" "$work/pass.scenario"
check story "$story"
check sim --runs 1 --strategy careful --content "$content"

[ "$failures" = 0 ] || exit 1
echo "ok"
