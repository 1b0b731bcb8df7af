#!/usr/bin/env bash
# The roll-up button clicked fast, over and over: resized while rolled up, rolled down, then fifty
# double clicks on the button. However the clicks fall among the window manager's answers to the
# animation, the window ends rolled up or at its own height, rolled down it has the height it had
# (the palette's bottom rows on the screen), and that is the height saved at the close.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$1"
faults_hand_over
faults_open
normal_h=$WIN_H
menu_h=$MENU_H
client_height_is() { e2e_geometry "$WIN" && ((WIN_H == $1)); }
roll_point() { e2e_geometry "$WIN" && echo $((WIN_W - 12)) $((menu_h / 2)); }
roll_button() { read -r x y < <(roll_point) && e2e_click "$WIN" "$x" "$y"; }

for round in 1 2 3; do
    roll_button
    e2e_wait_until "$E2E_TIMEOUT" client_height_is $((menu_h + 2)) || e2e_die "round $round: the window did not roll up"
    xdotool windowsize "$WIN" $((280 + round * 10)) 400
    sleep 0.5
    roll_button
    e2e_wait_until "$E2E_TIMEOUT" client_height_is "$normal_h" || e2e_die "round $round: the window did not roll down to $normal_h"
    read -r x y < <(roll_point)
    e2e_move_pointer "$WIN" "$x" "$y"
    for ((i = 0; i < 50; i++)); do
        xdotool click --repeat 2 --delay 40 1
    done
    sleep 2
    e2e_geometry "$WIN"
    if ((WIN_H == menu_h + 2)); then
        roll_button
    fi
    if e2e_wait_until 10 client_height_is "$normal_h"; then
        e2e_pass "round $round: rolled down at its own height, $normal_h"
    else
        e2e_fail "round $round: rolled down the window is $WIN_H high, not $normal_h"
    fi
done

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after the clicks"
e2e_check_sanitizers "$HUEBOX_ERR"
saved=$(tr -d '\r' <"$PLACEMENT_FILE" | sed -n 's/^NormPos=//p')
IFS=, read -r _ top _ bottom <<<"$saved"
e2e_log "saved NormPos=$saved"
faults_open
if e2e_wait_until 10 client_height_is "$normal_h"; then
    e2e_pass "the next start has the window's own height, $normal_h (saved frame $top..$bottom)"
else
    e2e_fail "the next start is $WIN_H high, not $normal_h (saved NormPos=$saved)"
fi
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape at the end"
e2e_finish
