#!/usr/bin/env bash
# huebox-pack given an OUT that is not a plain file:
#   pack_out.sh HUEBOX_PACK
# A named pipe, a device node and a symbolic link to a device are refused with one line on standard
# error and exit code 1, and each is left as it was; a symbolic link to a regular file is written
# through (the file it names gets the container, the link stays a link). Interrupted by SIGINT,
# SIGTERM or SIGHUP, it leaves no partial output behind.
set -Eeuo pipefail
pack=$(readlink -f "$1")
dir=$(mktemp -d "${TMPDIR:-/tmp}/huebox-pack-out.XXXXXX")
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "[pack_out] FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "[pack_out] ok: $*" >&2; }

printf 'the palette, more or less\n%.0s' {1..20} >"$dir/in"
mkfifo "$dir/pipe"
ln -s /dev/null "$dir/to-null"
outs=("$dir/pipe" "$dir/to-null")
if ((EUID == 0)) && mknod "$dir/null" c 1 3 2>/dev/null; then
    outs+=("$dir/null") # a device node of the scenario's own, never the system's /dev/null
fi
for out in "${outs[@]}"; do
    before=$(stat -c '%F %t:%T' "$out")
    target_before=$(stat -L -c '%F %t:%T' "$out")
    status=0
    timeout 20 "$pack" compress "$dir/in" "$out" 2>"$dir/err" || status=$?
    [[ $status == 1 ]] || fail "$out: exit code $status, not 1"
    [[ "$(wc -l <"$dir/err")" == 1 && "$(cat "$dir/err")" == "huebox-pack: Cannot create file $out" ]] ||
        fail "$out: standard error is '$(cat "$dir/err")'"
    [[ "$(stat -c '%F %t:%T' "$out")" == "$before" && "$(stat -L -c '%F %t:%T' "$out")" == "$target_before" ]] ||
        fail "$out is now $(stat -c '%F' "$out"), was $before"
    pass "$(basename "$out") ($before) refused and left as it was"
done

# A link to a regular file: the file it names gets the container.
mkdir "$dir/kept"
printf 'old' >"$dir/kept/palette.pmc"
ln -s kept/palette.pmc "$dir/link"
"$pack" compress "$dir/in" "$dir/link" || fail "compressing through a link failed"
[[ -L "$dir/link" && "$(readlink "$dir/link")" == kept/palette.pmc ]] || fail "the link was replaced"
"$pack" decompress "$dir/kept/palette.pmc" "$dir/back" || fail "the written container does not unpack"
cmp -s "$dir/in" "$dir/back" || fail "the container through the link does not give IN back"
[[ "$(ls -A "$dir/kept")" == palette.pmc ]] || fail "left beside the target: $(ls -A "$dir/kept")"
pass "a link to a file is written through"
# Interrupted while it writes (Ctrl+C, a polite kill, the terminal going away): the hidden partial
# OUT goes with the program, which ends as the signal asks.
for signal in INT TERM HUP; do
    mkdir "$dir/interrupted-$signal"
    out="$dir/interrupted-$signal/palette.pmc"
    "$pack" compress /dev/zero "$out" &
    pid=$!
    for _ in $(seq 100); do
        compgen -G "$dir/interrupted-$signal/.palette.pmc.tmp*" >/dev/null && break
        sleep 0.05
    done
    sleep 0.3
    kill "-$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    left=$(ls -A "$dir/interrupted-$signal")
    [[ -z "$left" ]] || fail "SIG$signal left '$left' ($(du -sh "$dir/interrupted-$signal" | cut -f1))"
    ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal: exit status $status"
    [[ -z "$left" ]] && pass "SIG$signal removes the partial output"
done

((failures == 0)) || exit 1
echo "[pack_out] passed" >&2
