#!/usr/bin/env bash
# Maximised, closed, started again and un-maximised, round after round: the window comes back to the
# normal frame it had before the first maximise, to the pixel, every time.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home

frame_of()
{
    e2e_geometry "$1"
    e2e_frame_extents "$1" || e2e_die "openbox never framed the window"
    printf '%s %s %s %s\n' $((WIN_X - FRAME_L)) $((WIN_Y - FRAME_T)) $((FRAME_L + WIN_W + FRAME_R)) $((FRAME_T + WIN_H + FRAME_B))
}
frame_is() { [[ "$(frame_of "$1")" == "$2" ]]; }
maximised() { xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
not_maximised() { ! maximised; }

e2e_open_huebox
xdotool windowsize "$WIN" 290 400
xdotool windowmove "$WIN" 150 120
resized() { e2e_geometry "$WIN" && ((WIN_W == 290 && WIN_H == 400)); }
e2e_wait_until 30 resized || e2e_die "the window could not be resized"
sleep 1
normal=$(frame_of "$WIN")
e2e_log "normal frame: $normal"

for round in 1 2 3 4; do
    wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
    e2e_wait_until "$E2E_TIMEOUT" maximised || e2e_die "round $round: the window did not maximise"
    sleep 0.5
    e2e_key "$WIN" Escape
    e2e_expect_exit "$HUEBOX_PID" 0 "round $round: Escape while maximised"
    e2e_check_sanitizers "$HUEBOX_ERR"
    e2e_log "round $round saved: $(tr -d '\r' <"$DATA_FOLDER/huebox.pos" | grep -E '^(NormPos|ShowCmd)=' | paste -sd ' ')"
    e2e_open_huebox
    e2e_wait_until "$E2E_TIMEOUT" maximised || e2e_fail "round $round: the window did not open maximised"
    sleep 0.5
    wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
    e2e_wait_until "$E2E_TIMEOUT" not_maximised || e2e_die "round $round: the window stayed maximised"
    if e2e_wait_until 10 frame_is "$WIN" "$normal"; then
        e2e_pass "round $round: un-maximised to the normal frame $normal"
    else
        e2e_fail "round $round: un-maximised to $(frame_of "$WIN"), not $normal"
        normal=$(frame_of "$WIN")
    fi
done
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "last Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
