#!/usr/bin/env bash
# Always on top, as the window manager sees it: the pin button and the window menu's item put
# _NET_WM_STATE_ABOVE on the window and take it off again, without moving, resizing or hiding it;
# every start begins unpinned.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home

above() { xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }
place() { e2e_geometry "$WIN" && echo "$WIN_X $WIN_Y $WIN_W $WIN_H"; }
# The pin is the second button from the right end of the menu bar, left of the roll-up button.
pin_button() { e2e_click "$WIN" $((WIN_W - 32)) $((MENU_H / 2)); }

e2e_open_huebox
not_above || e2e_fail "the window starts on top"
before=$(place)
map_state() { xwininfo -id "$WIN" | awk '/Map State:/ {print $3}'; }

pin_button
e2e_wait_until "$E2E_TIMEOUT" above || e2e_fail "the pin button did not put the window on top"
e2e_pass "pinned: $(xprop -id "$WIN" _NET_WM_STATE)"
e2e_check_eq "$(place)" "$before" "pinning leaves the window where it was, at its size"
e2e_check_eq "$(map_state)" "IsViewable" "pinned, the window is still shown"
e2e_shot "$WIN"
cp "$SHOT" "$E2E_DIR/pinned.png"

# The window's menu: a right click on the menu bar, then "Always on top" by its mnemonic.
e2e_click_right() { e2e_move_pointer "$WIN" "$1" "$2" && xdotool click 3; }
e2e_click_right $((WIN_W / 2)) $((MENU_H / 2))
sleep 1
xdotool key t
e2e_wait_until "$E2E_TIMEOUT" not_above || e2e_fail "the window menu's item did not take the window off the top"
e2e_check_eq "$(place)" "$before" "unpinning leaves the window where it was"
pin_button
e2e_wait_until "$E2E_TIMEOUT" above || e2e_fail "pinning again did not work"
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape while pinned"
e2e_check_sanitizers "$HUEBOX_ERR"

e2e_open_huebox
sleep 1
not_above || e2e_fail "the next start begins on top"
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after the restart"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
