#!/usr/bin/env bash
# First start in an empty home: the data folder and the palette image appear, the window opens centred
# with the twelve default colours and a white sample, and Escape in the palette ends the program
# cleanly, taking the palette image with it.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home

e2e_start_huebox
e2e_huebox_window "$HUEBOX_PID"

# Files: the folders are made from the documents folder inwards; the image is a real 194 x 170 GIF.
if e2e_wait_file "$DATA_FOLDER/temp.gif"; then
    e2e_pass "temp.gif written to Documents/lkw/Huebox/"
    e2e_check_eq "$(identify -format '%m %wx%h' "$DATA_FOLDER/temp.gif" 2>&1)" "GIF 194x170" "temp.gif is the palette image"
else
    e2e_fail "no temp.gif in $DATA_FOLDER"
fi
[[ -e "$DATA_FOLDER/edLstCol.Dat" ]] && e2e_fail "edLstCol.Dat written at start, before any pick"

e2e_wait_palette "$WIN"

# Centred on the screen, the window manager's frame included.
if e2e_wait_until 30 e2e_frame_extents "$WIN"; then
    frame_cx2=$((2 * (WIN_X - FRAME_L) + FRAME_L + WIN_W + FRAME_R)) # twice the frame's centre
    frame_cy2=$((2 * (WIN_Y - FRAME_T) + FRAME_T + WIN_H + FRAME_B))
    off_x=$(((frame_cx2 - SCREEN_W) / 2)) off_y=$(((frame_cy2 - SCREEN_H) / 2))
    if ((off_x >= -3 && off_x <= 3 && off_y >= -3 && off_y <= 3)); then
        e2e_pass "window centred (frame centre off by $off_x,$off_y)"
    else
        e2e_fail "window not centred: frame $((WIN_X - FRAME_L)),$((WIN_Y - FRAME_T)) $((FRAME_L + WIN_W + FRAME_R))x$((FRAME_T + WIN_H + FRAME_B)) on a ${SCREEN_W}x${SCREEN_H} screen; its centre is off by $off_x,$off_y"
    fi
else
    e2e_fail "openbox never framed the window"
fi

# The recent row shows the twelve defaults in order; the sample is white.
expected_row=$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[@]}")
if e2e_wait_row "$WIN" "$expected_row"; then
    e2e_pass "recent row shows the twelve default colours"
else
    e2e_fail "recent row: expected '$expected_row', saw '$(e2e_recent_colours "$SHOT")'"
fi
if e2e_wait_sample "$WIN" FFFFFF; then
    e2e_pass "sample cell white at start"
else
    e2e_fail "sample cell at start shows $(e2e_sample_colour "$SHOT"), not white"
fi

# Escape while the palette has the focus (it has it from the start) closes the window.
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape in the palette"
e2e_check_sanitizers "$HUEBOX_ERR"
if [[ -e "$DATA_FOLDER/temp.gif" ]]; then
    e2e_fail "temp.gif left behind after exit"
else
    e2e_pass "temp.gif removed at exit"
fi
[[ -d "$DATA_FOLDER" ]] || e2e_fail "the data folder went away at exit"

e2e_finish
