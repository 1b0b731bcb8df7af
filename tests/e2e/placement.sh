#!/usr/bin/env bash
# Where the window was is where it comes back: moved and resized, closed and started again, the frame
# is in the same place with the same size. Rolled up, the window keeps only its menu bar (and two
# pixels below it), cannot be resized by its border, and comes back down to the height it had; a
# close while it is rolled up saves nothing.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home

frame_of() { e2e_frame_of "$1"; }
client_height_is() { e2e_geometry "$1" && ((WIN_H == $2)); }
frame_is() { e2e_frame_is "$@"; }

e2e_open_huebox
menu_h=$MENU_H
xdotool windowsize "$WIN" 300 420
xdotool windowmove "$WIN" 90 60
resized() { e2e_geometry "$WIN" && ((WIN_W == 300 && WIN_H == 420)); }
e2e_wait_until 30 resized || e2e_fail "the window could not be resized to 300x420 (now ${WIN_W}x${WIN_H})"
sleep 1
placed=$(frame_of "$WIN")
e2e_log "frame before closing: $placed"

# Roll up: only the menu bar stays, and the border cannot make it taller.
roll_button() { e2e_click "$WIN" $((WIN_W - 12)) $((menu_h / 2)); }
roll_button
e2e_wait_until "$E2E_TIMEOUT" client_height_is "$WIN" $((menu_h + 2)) || e2e_fail "rolled up, the client is ${WIN_H} high, not $((menu_h + 2))"
e2e_pass "rolled up to the menu bar"
xdotool windowsize "$WIN" 300 500
sleep 1
e2e_geometry "$WIN"
e2e_check_eq "$WIN_H" "$((menu_h + 2))" "rolled up, a resize request leaves the height"
# The roll-down hint is on the button, the menu bar still works: roll down restores the height.
roll_button
e2e_wait_until "$E2E_TIMEOUT" client_height_is "$WIN" 420 || e2e_fail "rolled down, the client is ${WIN_H} high, not 420"
e2e_wait_until 30 frame_is "$WIN" "$placed" || e2e_fail "after rolling down the frame is $(frame_of "$WIN"), not $placed"
e2e_pass "rolled down to the height it had, in the same place"

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after rolling down"
e2e_check_sanitizers "$HUEBOX_ERR"

e2e_open_huebox
if e2e_wait_until 30 frame_is "$WIN" "$placed"; then
    e2e_pass "restarted in the place and at the size it was closed in"
else
    e2e_fail "after a restart the frame is $(frame_of "$WIN"), not $placed"
fi

# Moved, then closed while rolled up: nothing is saved, so the next start is where the last one was.
xdotool windowmove "$WIN" 400 300
moved() { [[ "$(frame_of "$WIN")" != "$placed" ]]; }
e2e_wait_until 30 moved || e2e_fail "the window could not be moved"
roll_button
e2e_wait_until "$E2E_TIMEOUT" client_height_is "$WIN" $((menu_h + 2)) || e2e_fail "the roll-up after a restart did not happen"
e2e_click "$WIN" 20 $((menu_h / 2))
e2e_expect_exit "$HUEBOX_PID" 0 "Close command while rolled up"
e2e_check_sanitizers "$HUEBOX_ERR"

e2e_open_huebox
if e2e_wait_until 30 frame_is "$WIN" "$placed"; then
    e2e_pass "a close while rolled up saved nothing: the window opens where it was saved, unrolled"
else
    e2e_fail "after a close while rolled up the frame is $(frame_of "$WIN"), not $placed"
fi
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "last Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
