#!/usr/bin/env bash
# One of the program's stored files is a named pipe, or a link to a device that never ends:
#   pipe_or_device.sh FILE KIND HUEBOX
# FILE: recent (edLstCol.Dat), placement (huebox.pos) or branding (ed~.dlx beside the program);
# KIND: pipe (a named pipe nobody writes to) or zero (a symbolic link to /dev/zero).
# Such a file is no file of the program's: the window shows within seconds without an error box, as
# for a file of the wrong shape, the program stays small, and the pipe or link is left as it was.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
file=$1 kind=$2
shift 2
faults_begin "$@"
target=$(faults_stored_file "$file") || exit 1
case $kind in
    pipe) mkfifo "$target" ;;
    zero) ln -s /dev/zero "$target" ;;
    *) e2e_die "unknown kind '$kind'" ;;
esac
faults_hand_over
describe() { stat -c '%F' "$1"; }
before=$(describe "$target")

started=$SECONDS
faults_start
E2E_TIMEOUT=40 e2e_huebox_window "$HUEBOX_PID"
e2e_wait_palette "$WIN"
e2e_pass "window with its palette after $((SECONDS - started)) s"
# Peak resident memory: the sanitizer build needs well under 300 MB; reading /dev/zero passes 600 MB
# within a second.
peak=$(awk '/^VmHWM:/ {print int($2 / 1024)}' "/proc/$HUEBOX_PID/status")
((peak < 300)) && e2e_pass "peak memory ${peak} MB" || e2e_fail "peak memory ${peak} MB"
if [[ $file == recent ]]; then
    if e2e_wait_row "$WIN" "$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[@]}")"; then
        e2e_pass "the row shows the defaults"
    else
        e2e_fail "the row shows '$(e2e_recent_colours "$SHOT")', not the defaults"
    fi
fi
e2e_check_eq "$(faults_errors_logged)" 0 "error boxes at start"

# A pick saves the recent colours, the close the placement: neither may put a file in the pipe's or
# the link's place, nor write into the device; each says it cannot.
faults_pick 100
expected=0
if [[ $file == recent ]]; then
    faults_expect_box "Cannot create file $target"
    expected=1
fi
if [[ $file == placement ]]; then
    faults_close "Unable to write to $target" "Unable to write to $target"
    expected=2
else
    faults_close
fi
e2e_check_eq "$(faults_errors_logged)" "$expected" "error boxes in the whole run"
e2e_check_eq "$(describe "$target")" "$before" "the $kind is still there as it was"
[[ $kind != zero ]] || e2e_check_eq "$(readlink "$target")" /dev/zero "the link still points to /dev/zero"
e2e_finish
