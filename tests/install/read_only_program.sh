#!/usr/bin/env bash
# An installed copy in a folder it cannot write to (as /usr/bin is for a user) starts, shows its
# palette, copies a pick, closes with exit code 0 and writes nothing beside itself, with its branding
# read from $XDG_CONFIG_HOME/huebox/ and its palette image in the data folder; with a read-only
# documents folder too (no data folder), the palette image goes to $XDG_RUNTIME_DIR/huebox/.
#   read_only_program.sh BUILD_DIR
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=../faults/lib.sh
source "$(dirname "$0")/../faults/lib.sh"
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/huebox-installed.XXXXXX")
cmake --install "$build" --prefix "$prefix" >/dev/null
faults_begin "$prefix/bin/huebox"
# The installed tree, not faults_begin's copy, is the one to run; the user may not write into it.
HUEBOX="$prefix/bin/huebox"
chmod 755 "$prefix" "$prefix/bin"
[[ -n "${HUEBOX_RUN_AS:-}" ]] || chmod 555 "$prefix/bin"
mkdir -p "$XDG_CONFIG_HOME/huebox"
printf 'Sold by the test\r\nhttps://test.example/\r\n' >"$XDG_CONFIG_HOME/huebox/ed~.dlx"
faults_hand_over
before=$(ls -lA --time-style=+%s "$prefix/bin")
faults_open
if [[ -f "$DATA_FOLDER/temp.gif" ]]; then
    e2e_pass "the palette image is in the data folder"
else
    e2e_fail "no palette image in the data folder"
fi
faults_pick 100
faults_close
e2e_check_eq "$(ls -lA --time-style=+%s "$prefix/bin")" "$before" "nothing written beside the installed program"

# No data folder, and none can be made.
rm -rf "$DATA_FOLDER" "$(dirname "$DATA_FOLDER")"
chmod 555 "$XDG_DOCUMENTS_DIR"
faults_open
e2e_wait_file "$XDG_RUNTIME_DIR/huebox/temp.gif" || e2e_fail "the palette image is not under \$XDG_RUNTIME_DIR"
faults_pick 101
faults_expect_box "Cannot create file $RECENT_FILE"
faults_close "Unable to write to $PLACEMENT_FILE" "Unable to write to $PLACEMENT_FILE"
e2e_check_eq "$(ls -lA --time-style=+%s "$prefix/bin")" "$before" "nothing written beside the installed program without a data folder"
grep -q 'ed~.dlx' "$HUEBOX_ERR" && e2e_fail "the branding file was not read quietly: $(grep 'ed~.dlx' "$HUEBOX_ERR")"
chmod -R u+w "$prefix"
rm -rf "$prefix"
e2e_finish
