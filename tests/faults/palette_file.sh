#!/usr/bin/env bash
# Something already called "temp.gif" in the data folder when the program starts, where it writes
# its palette image:
#   palette_file.sh KIND HUEBOX
# KIND: symlink (to another file of the user's), dangling (a link to a name that does not exist),
# hardlink (a second name of another file), unopenable (mode 000), pipe (a named pipe).
# The image is always a new file of the program's own: the other file keeps every byte, a dangling
# link's target is never made, the window shows its palette within seconds, and at the end nothing
# called temp.gif is left.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
kind=$1
shift
faults_begin "$@"
image="$DATA_FOLDER/temp.gif"
other="$HUEBOX_HOME/letter.txt"
printf 'Dear Sir,\r\nthis letter is mine.\r\n' >"$other"
case $kind in
    symlink) ln -s "$other" "$image" ;;
    dangling) other="$HUEBOX_HOME/made-by-a-link.txt"; ln -s "$other" "$image" ;;
    hardlink) ln "$other" "$image" ;;
    unopenable) printf 'old image' >"$image" ;;
    pipe) mkfifo "$image" ;;
    *) e2e_die "unknown kind '$kind'" ;;
esac
faults_hand_over
[[ $kind == unopenable ]] && chmod 000 "$image"
before=$(faults_fingerprint "$other")

started=$SECONDS
faults_start
# A start that hangs or stops shows no window; a normal one shows it within seconds.
E2E_TIMEOUT=40 e2e_huebox_window "$HUEBOX_PID"
e2e_wait_palette "$WIN"
e2e_pass "window with its palette after $((SECONDS - started)) s"
e2e_check_eq "$(faults_errors_logged)" 0 "error boxes at start"
e2e_check_eq "$(faults_fingerprint "$other")" "$before" "the other file is untouched"
[[ -f "$image" && ! -L "$image" ]] || e2e_fail "temp.gif is not a plain file of the program's own"
e2e_check_eq "$(stat -c %h "$image")" 1 "temp.gif has no other name"
faults_pick 100
faults_close
e2e_check_eq "$(faults_fingerprint "$other")" "$before" "the other file is untouched after the run"
[[ ! -e "$image" && ! -L "$image" ]] || e2e_fail "temp.gif is still there after the run"
e2e_finish
