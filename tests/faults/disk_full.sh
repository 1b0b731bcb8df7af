#!/usr/bin/env bash
# A save that meets a full disk: disk_full.sh SAVE HUEBOX, SAVE being recent (a pick saves
# edLstCol.Dat), placement (closing saves huebox.pos), branding (Accept saves ed~.dlx) or start (the
# palette image, written at start, finds the data folder full and goes to $XDG_RUNTIME_DIR instead).
# A failed save's message names the file and the system's reason. The folder
# of the file is a small tmpfs, filled to the last byte once the program runs. The save's error box
# is shown, the earlier file survives byte for byte, no temporary file is left, and the program goes
# on working; with room again, the next save succeeds.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
save=$1
shift
faults_begin "$@"
escaped() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }
leftovers() { find "$1" -mindepth 1 -maxdepth 1 ! -name 'filler*' ! -name huebox ! -name temp.gif ! -name 'edLstCol.Dat' ! -name 'huebox.pos' ! -name 'ed~.dlx' -printf '%f '; }

case $save in
start)
    faults_small_disk "$DATA_FOLDER" 256k
    faults_hand_over
    faults_fill "$DATA_FOLDER"
    faults_open
    e2e_wait_file "$XDG_RUNTIME_DIR/huebox/temp.gif" || e2e_fail "the palette image is not under \$XDG_RUNTIME_DIR"
    e2e_check_eq "$(leftovers "$DATA_FOLDER")" "" "nothing half-written left on the full disk"
    [[ -e "$DATA_FOLDER/temp.gif" ]] && e2e_fail "a part of the palette image was left in the full data folder"
    faults_unfill "$DATA_FOLDER"
    faults_pick 100
    faults_close
    ;;
recent)
    faults_small_disk "$DATA_FOLDER" 256k
    old=('#123456' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
    printf '%s\r\n' "${old[@]}" >"$RECENT_FILE"
    before=$(faults_fingerprint "$RECENT_FILE")
    faults_hand_over
    faults_open
    faults_fill "$DATA_FOLDER"
    faults_pick 100
    faults_expect_box_like "^(Cannot create file $(escaped "$RECENT_FILE")|Stream write error: $(escaped "$RECENT_FILE"): No space left on device)\$"
    e2e_check_eq "$(faults_fingerprint "$RECENT_FILE")" "$before" "a full disk leaves the old edLstCol.Dat whole"
    e2e_check_eq "$(leftovers "$DATA_FOLDER")" "" "no temporary file left on the full disk"
    faults_unfill "$DATA_FOLDER"
    faults_pick 101
    e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$RECENT_FILE" "$(e2e_cell_code 101)" "$(e2e_cell_code 100)" "${old[@]:0:10}" ||
        e2e_fail "with room again the list was not saved: $(od -c "$RECENT_FILE" | head -n 4)"
    faults_close
    ;;
placement)
    faults_small_disk "$DATA_FOLDER" 256k
    faults_hand_over
    faults_open
    faults_close
    [[ -f "$PLACEMENT_FILE" ]] || e2e_die "the first run saved no placement"
    before=$(faults_fingerprint "$PLACEMENT_FILE")
    faults_open
    xdotool windowmove "$WIN" 40 40
    sleep 1
    faults_fill "$DATA_FOLDER"
    faults_close "Unable to write to $PLACEMENT_FILE" "Unable to write to $PLACEMENT_FILE"
    e2e_check_eq "$(faults_fingerprint "$PLACEMENT_FILE")" "$before" "a full disk leaves the old huebox.pos whole"
    e2e_check_eq "$(leftovers "$DATA_FOLDER")" "" "no temporary file left on the full disk"
    ;;
branding)
    [[ -n "${HUEBOX_BRANDING_PASSPHRASE:-}" ]] || e2e_die "HUEBOX_BRANDING_PASSPHRASE is not set"
    # The program's folder itself is the small disk: the program and its old branding file on it.
    cp "$HUEBOX" "$E2E_DIR/program"
    faults_small_disk "$BIN_DIR" "$(($(stat -c %s "$E2E_DIR/program") / 1024 + 512))k"
    cp "$E2E_DIR/program" "$HUEBOX"
    printf 'Sold by us\r\nhttps://us.example/\r\n' >"$BRANDING_FILE"
    before=$(faults_fingerprint "$BRANDING_FILE")
    faults_hand_over
    faults_open
    main_win=$WIN
    faults_fill "$BIN_DIR"
    e2e_activate "$main_win"
    e2e_move_pointer "$main_win" 17 $((MENU_H + 16))
    xdotool keydown ctrl shift click 1 keyup ctrl shift
    dialog=$(e2e_find_window "$HUEBOX_PID" "Brand Huebox Program") || e2e_die "the branding dialog did not open"
    e2e_click "$dialog" 180 75
    xdotool type --delay 20 "$HUEBOX_BRANDING_PASSPHRASE"
    e2e_click "$dialog" 220 111
    xdotool type --delay 20 "New line"
    e2e_click "$dialog" 220 151
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "https://new.example/"
    e2e_click "$dialog" 222 204
    faults_expect_box_like "^(Cannot create file $(escaped "$BRANDING_FILE")|Stream write error: $(escaped "$BRANDING_FILE"): No space left on device)\$"
    e2e_check_eq "$(faults_fingerprint "$BRANDING_FILE")" "$before" "a full disk leaves the old ed~.dlx whole"
    e2e_check_eq "$(leftovers "$BIN_DIR")" "" "no temporary file left on the full disk"
    [[ "$(xwininfo -id "$dialog" 2>/dev/null | awk '/Map State:/ {print $3}')" == IsViewable ]] ||
        e2e_fail "the branding dialog closed although its save failed"
    # With room again, Accept saves.
    faults_unfill "$BIN_DIR"
    e2e_click "$dialog" 222 204
    expected=$(printf 'New line\r\nhttps://new.example/\r\n' | od -An -c)
    saved() { [[ "$(od -An -c "$BRANDING_FILE")" == "$expected" ]]; }
    e2e_wait_until "$E2E_TIMEOUT" saved || e2e_fail "with room again Accept did not save ed~.dlx"
    faults_close
    ;;
*) e2e_die "unknown save '$save'" ;;
esac
e2e_finish
