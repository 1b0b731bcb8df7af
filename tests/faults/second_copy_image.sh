#!/usr/bin/env bash
# Two copies of the program in the same home: the second one, started and closed while the first is
# open, takes its palette image file away with it. The first copy's palette must still be on screen
# after it is rolled up and down (which lays its page out again) and after it is hidden and shown,
# and picking from it still works.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$@"
faults_hand_over

faults_open
first_pid=$HUEBOX_PID first_win=$WIN
menu_h=$MENU_H
xdotool windowmove "$first_win" 20 20
faults_start
second_pid=$HUEBOX_PID
second_win=$(e2e_find_window "$second_pid" "$HUEBOX_CAPTION") || e2e_die "no window for the second copy"
xdotool windowmove "$second_win" 700 20
e2e_wait_palette "$second_win"
e2e_key "$second_win" alt+c
e2e_expect_exit "$second_pid" 0 "closing the second copy"
e2e_check_sanitizers "$HUEBOX_ERR"
[[ ! -e "$DATA_FOLDER/temp.gif" ]] && e2e_pass "the second copy took temp.gif with it" ||
    e2e_log "temp.gif is still there"

HUEBOX_PID=$first_pid WIN=$first_win
client_height_is() { e2e_geometry "$WIN" && ((WIN_H == $1)); }
e2e_geometry "$WIN"
height=$WIN_H
roll_button() { e2e_click "$WIN" $((WIN_W - 12)) $((menu_h / 2)); }
roll_button
e2e_wait_until "$E2E_TIMEOUT" client_height_is $((menu_h + 2)) || e2e_fail "the first copy did not roll up"
sleep 0.5
roll_button
e2e_wait_until "$E2E_TIMEOUT" client_height_is "$height" || e2e_fail "the first copy did not roll down"
if e2e_wait_until 20 e2e_palette_drawn "$WIN"; then
    e2e_pass "after rolling up and down the palette is still on screen"
else
    e2e_fail "after rolling up and down the palette is gone (screenshot $SHOT)"
fi
xdotool windowminimize --sync "$WIN" 2>/dev/null || xdotool windowunmap --sync "$WIN"
e2e_activate "$WIN"
if e2e_wait_until 20 e2e_palette_drawn "$WIN"; then
    e2e_pass "after hiding and showing the palette is still on screen"
else
    e2e_fail "after hiding and showing the palette is gone"
fi
faults_pick 100
faults_close
e2e_finish
