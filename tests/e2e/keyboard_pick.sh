#!/usr/bin/env bash
# Keyboard alone: the palette has the focus at start; arrows move the cursor (the sample follows),
# Return picks, and the pick is pasted from the clipboard by a real client (xclip) and stands first
# in the row and the file. Tab (twice, past the sample) reaches the recent row, where End and Space copy its last colour; the
# Menu key opens the cell's menu and Shift+F10 the window's menu, whose items switch the pin and roll the window up;
# Escape from the palette closes.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
recent_file="$DATA_FOLDER/edLstCol.Dat"
# The pointer rests outside the window, so only the keys move the cursor.
xdotool mousemove 1200 1000

# Down, Right, Right: cell 18, "#FF66FF".
e2e_key "$WIN" Down Right Right
if e2e_wait_sample "$WIN" FF66FF; then
    e2e_pass "the arrows moved the cursor to #FF66FF and the sample shows it"
else
    e2e_fail "after Down Right Right the sample shows $(e2e_sample_colour "$SHOT")"
fi
# The ring: a dark line two pixels left of the cell, a light one just inside it.
e2e_cell_point 18 0 5
ring_dark=$(e2e_pixel "$SHOT" $((PX - 2)) "$PY")
ring_light=$(e2e_pixel "$SHOT" $((PX - 1)) "$PY")
e2e_check_eq "$ring_dark/$ring_light" "000000/FFFFFF" "the focus ring round the cursor's cell"

e2e_key "$WIN" Return
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FF66FF"; then
    e2e_pass "Return picked #FF66FF: xclip pastes '$(e2e_clipboard)'"
else
    e2e_fail "after Return xclip pastes '$(e2e_clipboard)'"
fi
listed=('#FF66FF' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
e2e_wait_row "$WIN" "$(e2e_pixels_of "${listed[@]}")" || e2e_fail "row after Return: $(e2e_recent_colours "$SHOT")"
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" || e2e_fail "edLstCol.Dat after Return"

# Page Down to the column's bottom, End to the row's last cell: the wide black area; Space picks it.
e2e_key "$WIN" Next End space
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#000000" || e2e_fail "Page Down, End, Space pasted '$(e2e_clipboard)'"

# Tab past the sample to the recent row: End and Space copy its last colour, without reordering.
e2e_key "$WIN" Tab Tab End
last=${HUEBOX_DEFAULT_CODES[9]} # the row is now #000000, #FF66FF and the first ten defaults
e2e_wait_sample "$WIN" "$(e2e_pixels_of "$last")" || e2e_fail "End in the row: the sample shows $(e2e_sample_colour "$SHOT")"
e2e_key "$WIN" space
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$last"; then
    e2e_pass "Space in the recent row copied '$last'"
else
    e2e_fail "Space in the recent row copied '$(e2e_clipboard)'"
fi

# Back to the palette, where the Menu key opens the cell's menu, which ends with the window menu's
# items: its last one is "Always on top".
above() { xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
e2e_key "$WIN" Tab Menu
sleep 0.5
xdotool key Up Return
if e2e_wait_until "$E2E_TIMEOUT" above; then
    e2e_pass "Menu key, Up (round to the last item), Return: always on top"
else
    e2e_fail "the Menu key's last item did not put the window on top"
fi
# Shift+F10 from the palette: its first item rolls the window up.
e2e_key "$WIN" shift+F10
sleep 0.5
xdotool key Return
rolled_up() { e2e_geometry "$WIN" && ((WIN_H < 100)); }
if e2e_wait_until "$E2E_TIMEOUT" rolled_up; then
    e2e_pass "Shift+F10, Return: rolled up (height $WIN_H)"
else
    e2e_fail "Shift+F10, Return did not roll the window up (height $WIN_H)"
fi

# Escape from the palette closes.
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape from the palette"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
