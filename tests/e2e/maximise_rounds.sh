#!/usr/bin/env bash
# Maximised, closed, started again and un-maximised, round after round: the window comes back to the
# normal frame it had before the first maximise, to the pixel, every time. The maximise comes by two
# routes: a request to the window manager (wmctrl), and the window manager's own double click on the
# title bar (where that maximises; under fluxbox it rolls the window up instead). Rolled up by the
# window manager (shaded), closed and started again, the window keeps its normal frame too.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home

maximised() { e2e_wm_state_has "$WIN" MAXIMIZED_VERT && e2e_wm_state_has "$WIN" MAXIMIZED_HORZ; }
not_maximised() { ! e2e_wm_state_has "$WIN" MAXIMIZED_VERT && ! e2e_wm_state_has "$WIN" MAXIMIZED_HORZ; }
shaded() { e2e_wm_state_has "$WIN" SHADED; }
saved() { tr -d '\r' <"$DATA_FOLDER/huebox.pos" | grep -E '^(NormPos|ShowCmd)=' | paste -sd ' '; }

e2e_open_huebox
xdotool windowsize "$WIN" 290 400
xdotool windowmove "$WIN" 150 120
resized() { e2e_geometry "$WIN" && ((WIN_W == 290 && WIN_H == 400)); }
e2e_wait_until 30 resized || e2e_die "the window could not be resized"
sleep 1
normal=$(e2e_frame_of "$WIN")
e2e_log "normal frame: $normal"

# maximise_rounds ROUTE ROUNDS: ROUTE is "request" or "title".
maximise_rounds()
{
    local route=$1 rounds=$2 round
    for ((round = 1; round <= rounds; round++)); do
        local what="$route round $round"
        if [[ $route == request ]]; then
            wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
        else
            e2e_double_click_title "$WIN"
        fi
        e2e_wait_until "$E2E_TIMEOUT" maximised || e2e_die "$what: the window did not maximise"
        sleep 0.5
        e2e_key "$WIN" Escape
        e2e_expect_exit "$HUEBOX_PID" 0 "$what: Escape while maximised"
        e2e_check_sanitizers "$HUEBOX_ERR"
        e2e_log "$what saved: $(saved)"
        e2e_open_huebox
        e2e_wait_until "$E2E_TIMEOUT" maximised || e2e_fail "$what: the window did not open maximised"
        sleep 0.5
        if [[ $route == request ]]; then
            wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
        else
            e2e_double_click_title "$WIN"
        fi
        e2e_wait_until "$E2E_TIMEOUT" not_maximised || e2e_die "$what: the window stayed maximised"
        if e2e_wait_until 10 e2e_frame_is "$WIN" "$normal"; then
            e2e_pass "$what: un-maximised to the normal frame $normal"
        else
            e2e_fail "$what: un-maximised to $(e2e_frame_of "$WIN"), not $normal"
            normal=$(e2e_frame_of "$WIN")
        fi
    done
}

# shade_rounds ROUTE ROUNDS: ROUTE is "request" or "title"; the close comes from the window manager,
# as the keyboard does not reach a window rolled up to its title.
shade_rounds()
{
    local route=$1 rounds=$2 round
    for ((round = 1; round <= rounds; round++)); do
        local what="shade by $route round $round"
        if [[ $route == request ]]; then
            wmctrl -i -r "$WIN" -b add,shaded
        else
            e2e_double_click_title "$WIN"
        fi
        e2e_wait_until "$E2E_TIMEOUT" shaded || e2e_die "$what: the window was not rolled up"
        sleep 0.5
        wmctrl -i -c "$WIN"
        e2e_expect_exit "$HUEBOX_PID" 0 "$what: closed while rolled up"
        e2e_check_sanitizers "$HUEBOX_ERR"
        e2e_log "$what saved: $(saved)"
        e2e_open_huebox
        if e2e_wait_until 10 e2e_frame_is "$WIN" "$normal"; then
            e2e_pass "$what: started again in the normal frame $normal"
        else
            e2e_fail "$what: started again in $(e2e_frame_of "$WIN"), not $normal"
            normal=$(e2e_frame_of "$WIN")
        fi
    done
}

maximise_rounds request 2
if [[ $E2E_WM == fluxbox ]]; then
    shade_rounds title 2
else
    maximise_rounds title 2
fi
shade_rounds request 2
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "last Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
