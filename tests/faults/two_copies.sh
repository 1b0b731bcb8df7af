#!/usr/bin/env bash
# Two copies of the program in the same home, picking at the same moments: every pick of either copy
# reaches the clipboard, edLstCol.Dat is always a whole list (the last save wins, as with one copy
# saving twice), and both end cleanly.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$@"
faults_hand_over

faults_start
first_pid=$HUEBOX_PID first_err=$HUEBOX_ERR
e2e_huebox_window "$first_pid"
e2e_wait_palette "$WIN"
first_win=$WIN
xdotool windowmove "$first_win" 20 20
faults_start
second_pid=$HUEBOX_PID second_err=$HUEBOX_ERR
WIN=$(e2e_find_window "$second_pid" "$HUEBOX_CAPTION") || e2e_die "no window for the second copy"
second_win=$WIN
xdotool windowmove "$second_win" 700 20
e2e_wait_palette "$second_win"

whole() { [[ "$(grep -c $'^#[0-9A-Fa-f]\\{6\\}\r$' "$RECENT_FILE")" == 12 && $(wc -c <"$RECENT_FILE") == 108 ]]; }
for k in 3 40 77 114 151 188 25 62 99 136; do
    # Clicks through the server, back to back, on both windows: the saves overlap.
    e2e_cell_point "$k"
    xdotool mousemove --window "$first_win" "$PX" "$PY" click 1 mousemove --window "$second_win" "$PX" "$((PY))" click 1
    whole || e2e_fail "after picking $(e2e_cell_code "$k") in both copies edLstCol.Dat is not whole"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$(e2e_cell_code "$k")" || e2e_fail "picking $(e2e_cell_code "$k") in both copies copied '$(e2e_clipboard)'"
done
e2e_pass "ten picks in both copies at once: every save whole"
e2e_wait_until "$E2E_TIMEOUT" whole || e2e_fail "edLstCol.Dat at the end is not whole"
head -n 1 "$RECENT_FILE" | grep -qx "$(e2e_cell_code 136)"$'\r' || e2e_fail "the last pick does not head the file"

for pair in "$first_pid $first_win $first_err" "$second_pid $second_win $second_err"; do
    read -r pid win err <<<"$pair"
    e2e_key "$win" alt+c
    e2e_expect_exit "$pid" 0 "closing copy $pid"
    e2e_check_sanitizers "$err"
done
e2e_finish
