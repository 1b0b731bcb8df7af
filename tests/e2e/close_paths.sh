#!/usr/bin/env bash
# Every way a person closes the window makes the same close request: the program ends with exit code
# 0, the placement is saved by the close request itself (Visible=0, not the destroy-time save), and
# the palette image is deleted. Each way gets its own home and its own run of the program.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop

# The "Close" command is the first one on the menu bar, at its left end.
close_by_menu_click() { e2e_click "$WIN" 20 $((MENU_H / 2)); }
close_by_menu_key() { e2e_key "$WIN" alt+c; }
close_by_escape() { e2e_key "$WIN" Escape; }
# Typed through the server, Alt+F4 reaches openbox's own binding, which asks the window to close.
close_by_window_manager_key() { e2e_key "$WIN" alt+F4; }
# openbox's close box is the rightmost button of the title bar.
close_by_close_box()
{
    e2e_geometry "$WIN"
    e2e_frame_extents "$WIN" || e2e_die "openbox never framed the window"
    e2e_activate "$WIN"
    xdotool mousemove --sync $((WIN_X + WIN_W + FRAME_R - 12)) $((WIN_Y - FRAME_T + 9)) click 1
}

for way in menu_click menu_key escape window_manager_key close_box; do
    e2e_log "--- close by $way"
    e2e_new_home "home-$way"
    e2e_start_huebox
    e2e_huebox_window "$HUEBOX_PID"
    e2e_wait_file "$DATA_FOLDER/temp.gif" || e2e_fail "$way: no temp.gif while running"
    e2e_wait_palette "$WIN"
    "close_by_$way"
    e2e_expect_exit "$HUEBOX_PID" 0 "close by $way"
    e2e_check_sanitizers "$HUEBOX_ERR"
    [[ -e "$DATA_FOLDER/temp.gif" ]] && e2e_fail "$way: temp.gif left behind"
    placement="$DATA_FOLDER/huebox.pos"
    if [[ ! -f "$placement" ]]; then
        e2e_fail "$way: no placement file $placement after the close"
    elif ! grep -qx $'Visible=0\r' "$placement"; then
        e2e_fail "$way: the placement was not saved by a close request: $(tr '\r\n' ' |' <"$placement")"
    else
        e2e_pass "$way: placement saved by the close request"
    fi
done

e2e_finish
