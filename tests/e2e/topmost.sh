#!/usr/bin/env bash
# Always on top, as the window manager sees it: the pin button and the window menu's item put
# _NET_WM_STATE_ABOVE on the window and take it off again, without moving, resizing or hiding it;
# every start begins unpinned. The pin shows the window's real state: made "always on top" by the
# window manager itself, it shows pinned and its first click takes the window off the top; under a
# window manager that does not support the state, the pin stays disabled and its clicks change nothing.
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

# The pin's look, with the pointer away from it: a hash of its pixels.
pin_look()
{
    e2e_move_pointer "$WIN" $((WIN_W / 2)) $((MENU_H / 2))
    sleep 0.3
    e2e_shot "$WIN"
    e2e_region_signature "$SHOT" $((WIN_W - 40)) 0 16 "$MENU_H"
}
pin_looks() { [[ "$(pin_look)" == "$1" ]]; }
off_look=$(pin_look)
pin_button
e2e_wait_until "$E2E_TIMEOUT" above || e2e_fail "the pin button did not put the window on top"
on_look=$(pin_look)
[[ "$on_look" != "$off_look" ]] || e2e_die "the pinned pin looks like the unpinned one"
pin_button
e2e_wait_until "$E2E_TIMEOUT" not_above || e2e_fail "the pin button did not take the window off the top"
e2e_wait_until 10 pin_looks "$off_look" || e2e_fail "unpinned, the pin still looks pinned"

wmctrl -i -r "$WIN" -b add,above
e2e_wait_until "$E2E_TIMEOUT" above || e2e_die "the window manager did not put the window on top"
if e2e_wait_until 10 pin_looks "$on_look"; then
    e2e_pass "made always on top by the window manager, the pin shows pinned"
else
    e2e_fail "made always on top by the window manager, the pin does not show it"
fi
pin_button
if e2e_wait_until "$E2E_TIMEOUT" not_above; then
    e2e_pass "the pin's first click takes the window manager's always-on-top off"
else
    e2e_fail "the pin's first click left the window on top"
fi
e2e_wait_until 10 pin_looks "$off_look" || e2e_fail "off the top again, the pin still looks pinned"
wmctrl -i -r "$WIN" -b add,above
e2e_wait_until 10 pin_looks "$on_look" || e2e_fail "pinned by the window manager again, the pin does not show it"
wmctrl -i -r "$WIN" -b remove,above
e2e_wait_until 10 pin_looks "$off_look" || e2e_fail "unpinned by the window manager, the pin still looks pinned"
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after the restart"
e2e_check_sanitizers "$HUEBOX_ERR"

# A window manager that does not list _NET_WM_STATE_ABOVE among the hints it supports: here the
# screen's list as such a window manager leaves it, with no window manager to act on requests. That
# needs no window manager at all, so it is looked at once, on openbox's run.
if [[ $E2E_WM != openbox ]]; then
    e2e_finish
fi
e2e_stop_pid "$WM_PID"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "_NET_WM_STATE,_NET_WM_STATE_MAXIMIZED_VERT,_NET_WM_STATE_MAXIMIZED_HORZ"
e2e_open_huebox
off_look=$(pin_look)
pin_button
sleep 1
not_above || e2e_fail "without support, the window still got _NET_WM_STATE_ABOVE"
if pin_looks "$off_look"; then
    e2e_pass "without support, a click leaves the pin as it was"
else
    e2e_fail "without support, a click made the pin look pinned"
fi
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape without a window manager that supports the state"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
