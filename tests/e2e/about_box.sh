#!/usr/bin/env bash
# The About box, as a person opens and closes it: the About command opens a new box each time, in the
# middle of the screen, with the program's version; any typed character closes it, and so do Escape
# and Enter; the main window goes on working after it.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
main_win=$WIN

about_gone() { [[ -z "$(xdotool search --all --onlyvisible --pid "$HUEBOX_PID" --name '^ Huebox$' 2>/dev/null)" ]]; }

# open_about HOW: opens the box by the menu bar's About command (a click on it, or Alt+A) and sets BOX.
open_about()
{
    if [[ $1 == click ]]; then
        # "About" is the second command on the menu bar, after "Close".
        e2e_click "$main_win" 65 $((MENU_H / 2))
    else
        e2e_key "$main_win" alt+a
    fi
    BOX=$(e2e_find_window "$HUEBOX_PID" " Huebox") || e2e_die "no About box after opening it by $1"
}

for way in "click x" "key Escape" "click Return" "key space"; do
    read -r how key <<<"$way"
    open_about "$how"
    e2e_geometry "$BOX"
    e2e_check_eq "${WIN_W}x${WIN_H}" "298x230" "About box opened by $how: client size"
    e2e_frame_extents "$BOX" || e2e_die "openbox never framed the About box"
    centre_x=$((WIN_X - FRAME_L + (FRAME_L + WIN_W + FRAME_R) / 2))
    centre_y=$((WIN_Y - FRAME_T + (FRAME_T + WIN_H + FRAME_B) / 2))
    dx=$((centre_x - SCREEN_W / 2)) dy=$((centre_y - SCREEN_H / 2))
    if ((dx * dx > 9 || dy * dy > 9)); then
        e2e_fail "About box not centred: frame centre $centre_x,$centre_y on ${SCREEN_W}x${SCREEN_H}"
    fi
    e2e_shot "$BOX"
    cp "$SHOT" "$E2E_DIR/about.png"
    # The gradient runs from navy at the top to silver at the bottom.
    top=$(e2e_pixel "$SHOT" 2 0)
    [[ "$top" =~ ^0[0-9A-F]0[0-9A-F]8[0-9A-F]$ ]] || e2e_fail "About box: the gradient starts with $top, not navy"
    bottom=$(e2e_pixel "$SHOT" 2 229)
    [[ "$bottom" =~ ^[BC][0-9A-F][BC][0-9A-F][BC][0-9A-F]$ ]] || e2e_fail "About box: the gradient ends in $bottom, not near silver"
    e2e_key "$BOX" "$key"
    e2e_wait_until "$E2E_TIMEOUT" about_gone || e2e_fail "the About box stayed open after $key"
    e2e_running "$HUEBOX_PID" || e2e_die "the program ended when the About box closed"
done
e2e_pass "the About box opens by click and by Alt+A, and closes by a character, Escape and Enter"

# The main window still picks after the boxes.
code=$(e2e_cell_code 100)
e2e_click_cell "$main_win" 100
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking after the About box copied '$(e2e_clipboard)'"

e2e_key "$main_win" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after the About box"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
