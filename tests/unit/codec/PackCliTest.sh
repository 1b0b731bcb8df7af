#!/bin/sh
# Runs huebox-pack on real files as a user would: PackCliTest.sh <huebox-pack> <scratch folder>
set -u
PACK=$1
WORK=$2
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# pack_ok ARGS...: must succeed silently.
pack_ok() {
    if ! "$PACK" "$@" 2>"$WORK/stderr"; then fail "'$*' failed: $(cat "$WORK/stderr")"; fi
    if [ -s "$WORK/stderr" ]; then fail "'$*' wrote to standard error: $(cat "$WORK/stderr")"; fi
}

# pack_fails EXPECTED ARGS...: must fail with exactly one line on standard error containing EXPECTED.
pack_fails() {
    expected=$1
    shift
    if "$PACK" "$@" 2>"$WORK/stderr"; then fail "'$*' succeeded, expected '$expected'"; fi
    if ! grep -qF -- "$expected" "$WORK/stderr"; then fail "'$*': standard error '$(cat "$WORK/stderr")' lacks '$expected'"; fi
    if [ "$(wc -l <"$WORK/stderr")" -ne 1 ]; then fail "'$*': not one line on standard error: $(cat "$WORK/stderr")"; fi
}

expect_hex() {
    if [ "$(hex "$1")" != "$2" ]; then fail "$1 holds $(hex "$1"), expected $2"; fi
}

expect_same() {
    if ! cmp -s "$1" "$2"; then fail "$1 and $2 differ"; fi
}

# No temporary file may be left over: the folder holds exactly the files named.
expect_only() {
    actual=$(cd "$WORK" && ls -A | grep -vx stderr | sort | tr '\n' ' ')
    wanted=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    if [ "$actual" != "$wanted" ]; then fail "folder holds '$actual', expected '$wanted'"; fi
}

rm -rf "$WORK"
mkdir -p "$WORK"

# The 12-byte example, byte for byte, and back.
printf 'abcabcabcabc' >"$WORK/twelve.txt"
pack_ok compress "$WORK/twelve.txt" "$WORK/twelve.pmcs"
expect_hex "$WORK/twelve.pmcs" 504d435331300c000000080000004010006162630036
pack_ok decompress "$WORK/twelve.pmcs" "$WORK/twelve.out"
expect_same "$WORK/twelve.txt" "$WORK/twelve.out"

# An empty file gives the bare 10-byte container, and back.
: >"$WORK/empty.txt"
pack_ok compress "$WORK/empty.txt" "$WORK/empty.pmcs"
expect_hex "$WORK/empty.pmcs" 504d4353313000000000
pack_ok decompress "$WORK/empty.pmcs" "$WORK/empty.out"
expect_hex "$WORK/empty.out" ""

# A binary file of many blocks (the packer itself) survives the round trip over an older OUT.
echo "old content" >"$WORK/binary.out"
pack_ok compress "$PACK" "$WORK/binary.pmcs"
pack_ok decompress "$WORK/binary.pmcs" "$WORK/binary.out"
expect_same "$PACK" "$WORK/binary.out"
expect_only twelve.txt twelve.pmcs twelve.out empty.txt empty.pmcs empty.out binary.pmcs binary.out

# Failures: one clear line, no OUT where there was none, an existing OUT untouched, nothing left over.
rm -f "$WORK"/*.out "$WORK/empty.txt" "$WORK/empty.pmcs"
head -c 5000 "$WORK/binary.pmcs" >"$WORK/cut.pmcs"
printf 'kept' >"$WORK/kept.out"
pack_fails "Wrong file type" decompress "$WORK/twelve.txt" "$WORK/new.out"
pack_fails "Stream read error" decompress "$WORK/cut.pmcs" "$WORK/new.out"
pack_fails "Stream read error" decompress "$WORK/cut.pmcs" "$WORK/kept.out"
cat "$WORK/twelve.pmcs" "$WORK/twelve.txt" >"$WORK/trailing.pmcs"
pack_fails "unexpected bytes after the container" decompress "$WORK/trailing.pmcs" "$WORK/new.out"
pack_fails "Cannot open file $WORK/missing.txt" compress "$WORK/missing.txt" "$WORK/new.out"
pack_fails "Cannot open file $WORK" compress "$WORK" "$WORK/new.out"
pack_fails "Cannot create file $WORK/no/such/folder.out" compress "$WORK/twelve.txt" "$WORK/no/such/folder.out"
pack_fails "usage" compress "$WORK/twelve.txt"
pack_fails "usage" pack "$WORK/twelve.txt" "$WORK/new.out"
pack_fails "usage"
expect_hex "$WORK/kept.out" 6b657074
expect_only twelve.txt twelve.pmcs binary.pmcs cut.pmcs kept.out trailing.pmcs

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "huebox-pack: all checks passed"
