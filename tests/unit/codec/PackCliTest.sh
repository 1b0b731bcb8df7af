#!/bin/sh
# Runs huebox-pack on real files as a user would: PackCliTest.sh <huebox-pack> <scratch folder> <version>
set -u
PACK=$1
WORK=$2
VERSION=$3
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

# pack_exit CODE ARGS...: must end with that exit code; its output stays in $WORK/stdout and stderr.
pack_exit() {
    code=$1
    shift
    "$PACK" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
    status=$?
    if [ "$status" -ne "$code" ]; then fail "'$*' ended with $status, expected $code: $(cat "$WORK/stderr")"; fi
}

# Help and version: standard output, exit 0; wrong arguments: one line, exit 2.
for option in --help -h; do
    pack_exit 0 "$option"
    if ! grep -q '^Usage: huebox-pack compress IN OUT' "$WORK/stdout"; then fail "$option printed: $(cat "$WORK/stdout")"; fi
    if [ -s "$WORK/stderr" ]; then fail "$option wrote to standard error"; fi
done
pack_exit 0 compress a b --help
if ! grep -q '^Usage:' "$WORK/stdout"; then fail "--help after the operands was not honoured"; fi
for option in --version -v; do
    pack_exit 0 "$option"
    if [ "$(cat "$WORK/stdout")" != "huebox-pack $VERSION" ]; then fail "$option printed '$(cat "$WORK/stdout")', expected 'huebox-pack $VERSION'"; fi
done
for args in "--frobnicate" "-x compress a b" "compress a" "compress a b c" "pack a b" ""; do
    # shellcheck disable=SC2086 # the words of each case are the arguments
    pack_exit 2 $args
    if [ "$(wc -l <"$WORK/stderr")" -ne 1 ] || ! grep -q 'usage: huebox-pack' "$WORK/stderr"; then
        fail "'$args': expected one usage line, got: $(cat "$WORK/stderr")"
    fi
    if [ -s "$WORK/stdout" ]; then fail "'$args' wrote to standard output"; fi
done
pack_exit 2 --frobnicate
if ! grep -qF "unknown option '--frobnicate'" "$WORK/stderr"; then fail "the unknown option is not named: $(cat "$WORK/stderr")"; fi

# Standard input and output ("-"), pipes and a named pipe: the same bytes as through files.
S="$WORK/streams"
mkdir -p "$S"
cp "$PACK" "$S/input"
"$PACK" compress "$S/input" "$S/file.pmcs"
cat "$S/input" | "$PACK" compress - - | "$PACK" decompress - "$S/piped.out"
expect_same "$S/input" "$S/piped.out"
"$PACK" compress "$S/input" - >"$S/stdout.pmcs"
expect_same "$S/file.pmcs" "$S/stdout.pmcs"
cat "$S/input" | "$PACK" compress - "$S/stdin.pmcs"
expect_same "$S/file.pmcs" "$S/stdin.pmcs"
"$PACK" decompress - - <"$S/file.pmcs" >"$S/stdout.out"
expect_same "$S/input" "$S/stdout.out"
mkfifo "$S/fifo"
cat "$S/input" >"$S/fifo" &
"$PACK" compress "$S/fifo" "$S/fifo.pmcs"
wait
expect_same "$S/file.pmcs" "$S/fifo.pmcs"
: | "$PACK" compress - "$S/empty.pmcs"
expect_hex "$S/empty.pmcs" 504d4353313000000000
printf -- '-' >"$S/-dash"
(cd "$S" && "$PACK" compress -- -dash dash.pmcs && "$PACK" decompress -- dash.pmcs -dash.out)
expect_same "$S/-dash" "$S/-dash.out"

# A failure sends nothing to standard output, and says which stream it was.
head -c 5000 "$S/file.pmcs" >"$S/cut.pmcs"
pack_exit 1 decompress "$S/cut.pmcs" -
if [ -s "$WORK/stdout" ]; then fail "a failed decompression wrote $(wc -c <"$WORK/stdout") bytes to standard output"; fi
pack_fails "standard input: Stream read error" decompress - "$S/cut.out" <"$S/cut.pmcs"
if [ -e "$S/cut.out" ]; then fail "a failed decompression from standard input left its OUT"; fi
if [ -w /dev/full ]; then
    "$PACK" compress "$S/input" - >/dev/full 2>"$WORK/stderr"
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "standard output: Stream write error" "$WORK/stderr"; then
        fail "a full standard output: exit $status, '$(cat "$WORK/stderr")'"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "huebox-pack: all checks passed"
