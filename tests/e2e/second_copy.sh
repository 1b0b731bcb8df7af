#!/usr/bin/env bash
# A second copy started while one runs: there is no guard against it, both windows appear, both share
# the data folder, and a pick in either one reaches the clipboard and keeps the other's picks; an open
# window shows the row the other copy saved. Each ends cleanly on its own.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
recent_file="$DATA_FOLDER/edLstCol.Dat"

# Puts a copy's window at X,Y so the two do not cover each other (both open centred).
move_window()
{
    xdotool windowmove "$1" "$2" "$3"
    e2e_wait_until 30 window_at "$1" "$2" "$3" || e2e_fail "window $1 could not be moved to $2,$3"
}
window_at() { e2e_geometry "$1" && ((WIN_X >= $2 && WIN_X <= $2 + 40 && WIN_Y >= $3 && WIN_Y <= $3 + 40)); }

e2e_start_huebox
first_pid=$HUEBOX_PID first_err=$HUEBOX_ERR
e2e_huebox_window "$first_pid"
first_win=$WIN
move_window "$first_win" 60 100

e2e_start_huebox
second_pid=$HUEBOX_PID second_err=$HUEBOX_ERR
e2e_huebox_window "$second_pid"
second_win=$WIN
[[ "$second_win" != "$first_win" ]] || e2e_die "both copies report the same window"
move_window "$second_win" 700 100
e2e_pass "both copies show their window"
e2e_running "$first_pid" || e2e_fail "the first copy ended when the second started"

# pick WIN K: clicks palette cell K in that window and checks the clipboard and that window's row.
pick()
{
    local win=$1 k=$2 code
    code=$(e2e_cell_code "$k")
    WIN=$win
    e2e_wait_palette "$win"
    e2e_click_cell "$win" "$k"
    if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code"; then
        e2e_pass "window $win: picking $code puts it on the clipboard"
    else
        e2e_fail "window $win: picking $code left '$(e2e_clipboard)' on the clipboard"
    fi
    if e2e_wait_until "$E2E_TIMEOUT" row_starts_with "$win" "$(e2e_pixels_of "$code")"; then
        e2e_pass "window $win: its row starts with $code"
    else
        e2e_fail "window $win: row shows $(e2e_recent_colours "$SHOT")"
    fi
}
row_starts_with() { e2e_shot "$1" && [[ "$(e2e_recent_colours "$SHOT")" == "$2 "* ]]; }

pick "$first_win" 23   # "#FF6600"
pick "$second_win" 77  # "#99FF00"
# The first copy, open all the while, shows the row the second one saved.
if e2e_wait_until "$E2E_TIMEOUT" row_starts_with "$first_win" "$(e2e_pixels_of '#99FF00' '#FF6600')"; then
    e2e_pass "the first window shows the second copy's pick"
else
    e2e_fail "the first window's row shows $(e2e_recent_colours "$SHOT") after the second copy's pick"
fi
pick "$first_win" 150  # "#33CCFF"

# Both write the same file, and each pick keeps the other copy's picks: none is lost.
first_list=('#33CCFF' '#99FF00' '#FF6600' "${HUEBOX_DEFAULT_CODES[@]:0:9}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${first_list[@]}" ||
    e2e_fail "edLstCol.Dat does not hold the picks of both copies: $(od -c "$recent_file" | head -n 12)"

# The first copy ends; the second goes on picking, then ends too.
e2e_key "$first_win" Escape
e2e_expect_exit "$first_pid" 0 "first copy, Escape"
e2e_check_sanitizers "$first_err"
e2e_running "$second_pid" || e2e_fail "the second copy ended with the first"
pick "$second_win" 200
e2e_key "$second_win" Escape
e2e_expect_exit "$second_pid" 0 "second copy, Escape"
e2e_check_sanitizers "$second_err"
[[ -e "$DATA_FOLDER/temp.gif" ]] && e2e_fail "temp.gif left behind"
e2e_finish
