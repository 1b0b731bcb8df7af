#!/usr/bin/env bash
# From any colour to its web-safe neighbour: a colour on the clipboard (a name, an rgb() with blanks
# around it) pasted with Ctrl+V or Shift+Insert takes the palette's cursor to the nearest web-safe
# colour, and Return copies that; a paste that is no colour changes nothing; P over the desktop's
# solid colour (xsetroot) samples it with a click, Escape leaves everything as it was; a screen
# reader hears each cell's contrast with white and black text; a cell's menu copies it as rgb().
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
command -v xsetroot >/dev/null || e2e_die "no xsetroot (Debian: x11-xserver-utils)"
e2e_start_desktop
e2e_new_home home

# The accessibility bus on a session bus of the scenario's own.
probe_dir=$(dirname "$(readlink -f "$0")")
e2e_start_accessibility_bus

# The desktop's colour, far from the window, where the pick will sample it.
xsetroot -solid '#D2691E'
e2e_open_huebox
recent_file="$DATA_FOLDER/edLstCol.Dat"
xdotool mousemove 1200 1000

# put_on_clipboard TEXT: a real client (xclip, kept in the foreground) offers TEXT until someone
# else takes the clipboard.
put_on_clipboard()
{
    printf '%s' "$1" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    e2e_track $!
    offered() { e2e_clipboard_is "$1"; }
    e2e_wait_until 30 offered "$1" || e2e_fail "xclip did not offer '$1'"
}

# A name: chocolate (#D2691E) is nearest to #CC6600. Return copies it and records it.
put_on_clipboard 'chocolate'
e2e_key "$WIN" ctrl+v
if e2e_wait_sample "$WIN" CC6600; then
    e2e_pass "Ctrl+V of 'chocolate': the sample shows #CC6600"
else
    e2e_fail "after Ctrl+V of 'chocolate' the sample shows $(e2e_sample_colour "$SHOT")"
fi
e2e_key "$WIN" Return
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#CC6600" || e2e_fail "Return after the paste copied '$(e2e_clipboard)'"
listed=('#CC6600' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" && e2e_pass "Return copied and recorded #CC6600" ||
    e2e_fail "edLstCol.Dat after Ctrl+V, Return"

# An rgb() with blanks around it, by Shift+Insert: #E7E3B6 is nearest to #FFFFCC (not #FFCCCC).
put_on_clipboard $'  rgb(231, 227, 182) \n'
e2e_key "$WIN" shift+Insert
e2e_wait_sample "$WIN" FFFFCC || e2e_fail "after Shift+Insert of rgb(231, 227, 182) the sample shows $(e2e_sample_colour "$SHOT")"
e2e_key "$WIN" Return
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FFFFCC"; then
    e2e_pass "Shift+Insert of ' rgb(231, 227, 182) ', Return: #FFFFCC"
else
    e2e_fail "Shift+Insert, Return copied '$(e2e_clipboard)'"
fi
listed=('#FFFFCC' "${listed[@]:0:11}")

# No colour: the sample, the clipboard and the file stay as they were.
put_on_clipboard 'not a colour'
before=$(od -An -c "$recent_file")
e2e_key "$WIN" ctrl+v
sleep 1
e2e_sample_is "$WIN" FFFFCC && e2e_pass "a paste of no colour left the sample" || e2e_fail "a paste of no colour moved the sample to $(e2e_sample_colour "$SHOT")"
e2e_clipboard_is 'not a colour' || e2e_fail "a paste of no colour changed the clipboard to '$(e2e_clipboard)'"
e2e_check_eq "$(od -An -c "$recent_file")" "$before" "the recent file after a paste of no colour"

# P, then a click on the desktop: #D2691E sampled, the cursor at #CC6600 - after moving it away.
e2e_key "$WIN" Prior Home
e2e_wait_sample "$WIN" FFFFFF || e2e_fail "Page Up, Home: the sample shows $(e2e_sample_colour "$SHOT")"
e2e_key "$WIN" p
sleep 2
xdotool mousemove --sync 1100 900 click 1
if e2e_wait_sample "$WIN" CC6600; then
    e2e_pass "P and a click on the desktop (#D2691E): the sample shows #CC6600"
else
    e2e_fail "after P and a click on the desktop the sample shows $(e2e_sample_colour "$SHOT")"
fi
e2e_key "$WIN" Return
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#CC6600" && e2e_pass "Return after the pick copied #CC6600" ||
    e2e_fail "Return after the pick copied '$(e2e_clipboard)'"

# P, then Escape: nothing moves, nothing is copied; the keyboard is the window's again.
e2e_key "$WIN" Prior Home
e2e_wait_sample "$WIN" FFFFFF || e2e_fail "Page Up, Home: the sample shows $(e2e_sample_colour "$SHOT")"
before=$(od -An -c "$recent_file")
e2e_key "$WIN" p
sleep 2
xdotool mousemove --sync 1100 900 key Escape
sleep 1
e2e_sample_is "$WIN" FFFFFF && e2e_pass "P, Escape: the sample stays" || e2e_fail "P, Escape: the sample shows $(e2e_sample_colour "$SHOT")"
e2e_clipboard_is "#CC6600" || e2e_fail "P, Escape changed the clipboard to '$(e2e_clipboard)'"
e2e_check_eq "$(od -An -c "$recent_file")" "$before" "the recent file after P, Escape"
e2e_running "$HUEBOX_PID" || e2e_die "huebox ended after P, Escape"

# What a screen reader hears of a cell: its code, and its contrast.
description=$(cd "$probe_dir" && timeout 120 /usr/bin/python3 -c '
import sys, atspi_probe
print(atspi_probe.find(int(sys.argv[1]), "table cell", "#FF66FF").description)' "$HUEBOX_PID" 2>&1) || true
e2e_check_eq "$description" "contrast 2.4:1 with white, 8.6:1 with black" "the accessible description of #FF66FF"

# A right click on a cell opens its menu: #RRGGBB first, then #RGB and rgb(). Down, Down, Return
# copies rgb(); the recent row still records the code.
e2e_hover_cell "$WIN" 18
xdotool click 3
sleep 1
xdotool key Down Down Return
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "rgb(255, 102, 255)"; then
    e2e_pass "right click on #FF66FF, Down, Down, Return: rgb(255, 102, 255)"
else
    e2e_fail "right click on #FF66FF, Down, Down, Return copied '$(e2e_clipboard)'"
fi
listed=('#FF66FF' "${listed[@]:0:11}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" && e2e_pass "the recent file records #FF66FF" ||
    e2e_fail "edLstCol.Dat after Copy rgb(): $(head -c 40 "$recent_file" | od -An -c | head -2)"

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape from the palette"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
