#!/usr/bin/env bash
# Folders the program cannot write to: read_only.sh CASE HUEBOX.
#   documents: the documents folder is read-only and the data folder does not exist;
#   data: the data folder exists but is read-only.
# Either way the program starts and writes the palette image into a folder of its own under
# $XDG_RUNTIME_DIR (deleted at the end), never beside the program file; picks still copy; saving the
# recent colours shows "Cannot create file", closing shows "Unable to write to" at the close request
# and again at the end, the exit code is 0, and the read-only folder is as it was.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
case=$1
shift
faults_begin "$@"
if ((EUID == 0)) && [[ -z "${HUEBOX_RUN_AS:-}" ]]; then
    e2e_log "skipped: root ignores folder permissions"
    exit "$FAULTS_SKIP"
fi

case $case in
documents)
    rmdir "$DATA_FOLDER" "$(dirname "$DATA_FOLDER")"
    faults_hand_over
    chmod 555 "$XDG_DOCUMENTS_DIR"
    watched=$XDG_DOCUMENTS_DIR
    ;;
data)
    printf '%s\r\n' "${HUEBOX_DEFAULT_CODES[@]}" >"$RECENT_FILE"
    faults_hand_over
    chmod 555 "$DATA_FOLDER"
    watched=$DATA_FOLDER
    ;;
*) e2e_die "unknown case '$case'" ;;
esac
before=$(ls -lAR --time-style=+%s "$watched")
faults_start
e2e_huebox_window "$HUEBOX_PID"
e2e_wait_file "$XDG_RUNTIME_DIR/huebox/temp.gif" || e2e_fail "the palette image was not written under \$XDG_RUNTIME_DIR"
e2e_wait_palette "$WIN"
faults_pick 100
faults_expect_box "Cannot create file $RECENT_FILE"
faults_pick 101
faults_expect_box "Cannot create file $RECENT_FILE"
faults_close "Unable to write to $PLACEMENT_FILE" "Unable to write to $PLACEMENT_FILE"
[[ -e "$XDG_RUNTIME_DIR/huebox/temp.gif" ]] && e2e_fail "temp.gif left behind at the end"
e2e_check_eq "$(find "$BIN_DIR" -mindepth 1 ! -name huebox -printf '%f ')" "" "nothing written beside the program"
e2e_check_eq "$(ls -lAR --time-style=+%s "$watched")" "$before" "the read-only folder is as it was"
e2e_finish
