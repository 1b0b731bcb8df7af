#!/usr/bin/env bash
# What a run leaves behind is what the next run starts from: the recent row comes back as it was
# (read from edLstCol.Dat, which starting does not rewrite), and the window reopens where it was
# closed.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
recent_file="$DATA_FOLDER/edLstCol.Dat"

# First run: three picks, one of them a colour already listed, then the window is moved and closed.
e2e_open_huebox
listed=("${HUEBOX_DEFAULT_CODES[@]}")
for k in 215 23 77 150; do
    code=$(e2e_cell_code "$k")
    e2e_click_cell "$WIN" "$k"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
    # "#000000" is among the defaults: picking it first changes nothing but the clipboard.
    if [[ " ${listed[*]^^} " != *" ${code^^} "* ]]; then
        listed=("$code" "${listed[@]:0:11}")
    fi
    e2e_wait_row "$WIN" "$(e2e_pixels_of "${listed[@]}")" || e2e_fail "row after picking $code: $(e2e_recent_colours "$SHOT")"
done
expected_row=$(e2e_pixels_of "${listed[@]}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" ||
    e2e_die "edLstCol.Dat after the picks: $(od -c "$recent_file" 2>&1 | head -n 12)"
e2e_pass "first run: row and file hold ${listed[*]:0:3} then the defaults"

e2e_geometry "$WIN"
xdotool windowmove "$WIN" 100 150
moved_to() { e2e_geometry "$WIN" && [[ "$WIN_X $WIN_Y" != "$1" ]]; }
e2e_wait_until 30 moved_to "$WIN_X $WIN_Y" || e2e_fail "the window could not be moved"
e2e_frame_extents "$WIN" || e2e_die "openbox never framed the window"
closed_frame="$((WIN_X - FRAME_L)) $((WIN_Y - FRAME_T)) $((FRAME_L + WIN_W + FRAME_R)) $((FRAME_T + WIN_H + FRAME_B))"
e2e_log "closing with the frame at $closed_frame"
file_before=$(stat -c '%i %y %s' "$recent_file")
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "first run, Escape"
e2e_check_sanitizers "$HUEBOX_ERR"

# Second run in the same home.
e2e_open_huebox
if e2e_wait_row "$WIN" "$expected_row"; then
    e2e_pass "second run: the row is as it was"
else
    e2e_fail "second run: row shows '$(e2e_recent_colours "$SHOT")', expected '$expected_row'"
fi
e2e_check_eq "$(stat -c '%i %y %s' "$recent_file")" "$file_before" "starting does not rewrite edLstCol.Dat"
e2e_geometry "$WIN"
e2e_frame_extents "$WIN" || e2e_die "openbox never framed the window"
e2e_check_eq "$((WIN_X - FRAME_L)) $((WIN_Y - FRAME_T)) $((FRAME_L + WIN_W + FRAME_R)) $((FRAME_T + WIN_H + FRAME_B))" \
    "$closed_frame" "second run: the frame (left top width height) where the first run closed"

# The restored list goes on as before: a new pick pushes the oldest one out.
code=$(e2e_cell_code 200)
e2e_click_cell "$WIN" 200
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
listed=("$code" "${listed[@]:0:11}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" ||
    e2e_fail "edLstCol.Dat after a pick in the second run: $(od -c "$recent_file" | head -n 12)"
e2e_wait_row "$WIN" "$(e2e_pixels_of "${listed[@]}")" || e2e_fail "second run, row after picking $code: $(e2e_recent_colours "$SHOT")"

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "second run, Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
