#!/usr/bin/env bash
# Folders the program cannot write to: read_only.sh CASE HUEBOX.
#   documents: the documents folder is read-only and the data folder does not exist. The program
#     starts, writes the palette image beside the program file instead (and deletes it at the end),
#     picks still copy; saving the recent colours shows "Cannot create file", closing shows "Unable to
#     write to" at the close request and again at the end, and the exit code is 0.
#   data: the data folder exists but is read-only, so the palette image cannot be opened for writing while the
#     window is built: the "Application Error" box, exit code 1, and the folder as it was.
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
    faults_start
    e2e_huebox_window "$HUEBOX_PID"
    e2e_wait_file "$BIN_DIR/temp.gif" || e2e_fail "the palette image was not written beside the program"
    # The palette page looks for its image in the data folder, which is not there: the cells are
    # found where the image would be, as in every other run of this window.
    PAL_X=35
    PAL_Y=$((MENU_H + 96))
    faults_pick 100
    faults_expect_box "Cannot create file $RECENT_FILE"
    faults_pick 101
    faults_expect_box "Cannot create file $RECENT_FILE"
    faults_close "Unable to write to $PLACEMENT_FILE" "Unable to write to $PLACEMENT_FILE"
    [[ -e "$BIN_DIR/temp.gif" ]] && e2e_fail "temp.gif left beside the program"
    e2e_check_eq "$(ls -A "$XDG_DOCUMENTS_DIR")" "" "nothing created in the read-only documents folder"
    ;;
data)
    printf '%s\r\n' "${HUEBOX_DEFAULT_CODES[@]}" >"$RECENT_FILE"
    faults_hand_over
    chmod 555 "$DATA_FOLDER"
    before=$(ls -lA --time-style=+%s "$DATA_FOLDER"; faults_fingerprint "$RECENT_FILE")
    faults_start
    box=$(e2e_find_window "$HUEBOX_PID" "Application Error") || e2e_die "no Application Error box"
    grep -qF "Cannot open file $DATA_FOLDER/temp.gif" "$HUEBOX_ERR" ||
        e2e_fail "standard error does not name the palette image: $(head -c 500 "$HUEBOX_ERR")"
    e2e_key "$box" Return
    e2e_expect_exit "$HUEBOX_PID" 1 "start in a read-only data folder"
    e2e_check_sanitizers "$HUEBOX_ERR"
    e2e_check_eq "$(ls -lA --time-style=+%s "$DATA_FOLDER"; faults_fingerprint "$RECENT_FILE")" "$before" "the data folder is as it was"
    ;;
*) e2e_die "unknown case '$case'" ;;
esac
e2e_finish
