#!/usr/bin/env bash
# Pointing at the palette shows the colour in the sample and its code in the label; pointing between
# cells clears them; clicking a cell puts exactly "#RRGGBB" on the clipboard, puts the colour at the
# head of the recent row and writes edLstCol.Dat; a colour already in the list, in any letter case,
# changes nothing.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
recent_file="$DATA_FOLDER/edLstCol.Dat"

# Pointing at and clicking on a pixel of the palette image.
hover_image() { e2e_move_pointer "$WIN" $((PAL_X + $1)) $((PAL_Y + $2)); }
click_image() { e2e_click "$WIN" $((PAL_X + $1)) $((PAL_Y + $2)); }

# What the panel behind the sample looks like: the sample's colour cell shows it for an empty code.
e2e_wait_row "$WIN" "$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[@]}")" || e2e_die "the window is not drawn in full"
button_face=$(e2e_pixel "$SHOT" $((WIN_W - 6)) $(($(e2e_sample_y) - 8)))
initial_label=$(e2e_code_label_signature "$SHOT")
e2e_code_label_blank "$SHOT" && e2e_fail "the code label is blank at start (it should read #FFFFFF)"

# expect_sample WHAT RRGGBB: the sample turns that colour and the label shows a code.
expect_sample()
{
    local what=$1 colour=$2 text
    if ! e2e_wait_sample "$WIN" "$colour"; then
        e2e_fail "$what: sample shows $(e2e_sample_colour "$SHOT"), expected $colour"
        return 0
    fi
    if e2e_code_label_blank "$SHOT"; then
        e2e_fail "$what: the code label is blank"
        return 0
    fi
    # The code is also spelled in the colour itself, in the white cell beside the sample.
    if [[ "$colour" != FFFFFF ]]; then
        text=$(e2e_count_colour "$SHOT" 46 $((MENU_H + 52)) 92 26 "$colour")
        ((text > 0)) || e2e_fail "$what: the code beside the sample is not written in $colour"
    fi
    e2e_pass "$what: sample $colour"
}

expect_cleared()
{
    local what=$1
    if e2e_wait_until "$E2E_TIMEOUT" sample_cleared; then
        e2e_pass "$what: sample and code label cleared"
    else
        e2e_fail "$what: sample shows $(e2e_sample_colour "$SHOT") (panel $button_face), label blank: $(e2e_code_label_blank "$SHOT" && echo yes || echo no)"
    fi
}
sample_cleared() { e2e_shot "$WIN" && [[ "$(e2e_sample_colour "$SHOT")" == "$button_face" ]] && e2e_code_label_blank "$SHOT"; }

# Hover: cells across the image, the corners of cells, and the wide last area.
#          image-x image-y colour
hover_cases=(
    "2 2 FFFFFF"      # cell 0, top-left corner
    "12 12 FFFFFF"    # cell 0, bottom-right corner
    "14 2 FFFFCC"     # cell 1
    "91 19 FF6600"    # cell 23: row 1, column 7
    "7 120 33FFFF"    # row 9, its last pixel row
    "7 122 339933"    # row 10, its first pixel row
    "91 163 000000"   # the last cell
    "150 163 000000"  # the last area reaches to x 166
    "187 7 FF9966"    # cell 15, the end of the first row
)
previous=FFFFFF
for case in "${hover_cases[@]}"; do
    read -r ix iy colour <<<"$case"
    # Start from another colour, so every case shows a change.
    if [[ "$colour" == "$previous" ]]; then
        hover_image 31 7
        e2e_wait_sample "$WIN" FFFF99 || true
    fi
    hover_image "$ix" "$iy"
    expect_sample "image pixel $ix,$iy" "$colour"
    previous=$colour
done

# The label reads the same as at start when the pointer is on "#FFFFFF".
hover_image 7 7
e2e_wait_sample "$WIN" FFFFFF || true
e2e_check_eq "$(e2e_code_label_signature "$SHOT")" "$initial_label" "code label for #FFFFFF matches the start"

# Between the cells and outside the image there is no colour.
for point in "13 7" "7 121" "180 163" "193 80"; do
    read -r ix iy <<<"$point"
    hover_image 91 19
    e2e_wait_sample "$WIN" FF6600 || true
    hover_image "$ix" "$iy"
    expect_cleared "image pixel $ix,$iy"
done
# Straight from a cell to far outside the window: the viewer notices that the pointer has left.
hover_image 91 19
e2e_wait_sample "$WIN" FF6600 || true
xdotool mousemove --sync 5 5
expect_cleared "pointer left the window from a cell"

# Pick: the clipboard holds exactly the code, the row and the file take it at the head.
[[ -e "$recent_file" ]] && e2e_fail "edLstCol.Dat exists before any pick"
click_image 91 19
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FF6600"; then
    e2e_pass "clipboard holds #FF6600"
else
    e2e_fail "clipboard after clicking #FF6600: '$(e2e_clipboard)'"
fi
picked=('#FF6600' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
if e2e_wait_row "$WIN" "$(e2e_pixels_of "${picked[@]}")"; then
    e2e_pass "recent row starts with the picked colour"
else
    e2e_fail "recent row after the pick: $(e2e_recent_colours "$SHOT")"
fi
if e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${picked[@]}"; then
    e2e_pass "edLstCol.Dat holds the twelve codes, CR LF after each"
else
    e2e_fail "edLstCol.Dat: $(od -c "$recent_file" 2>&1 | head -n 12)"
fi

# "#FF0000" while "#ff0000" is in the list: the clipboard takes it, nothing else changes.
file_before=$(stat -c '%i %y %s' "$recent_file")
e2e_shot "$WIN"
row_before=$(e2e_recent_colours "$SHOT")
red=35 # cell of "#FF0000"
e2e_check_eq "$(e2e_cell_code $red)" "#FF0000" "palette cell $red"
e2e_click_cell "$WIN" $red
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FF0000"; then
    e2e_pass "clipboard holds #FF0000"
else
    e2e_fail "clipboard after clicking #FF0000: '$(e2e_clipboard)'"
fi
e2e_check_eq "$(stat -c '%i %y %s' "$recent_file")" "$file_before" "edLstCol.Dat untouched by a colour already listed"
e2e_recent_file_is "$recent_file" "${picked[@]}" || e2e_fail "edLstCol.Dat changed: $(od -c "$recent_file" | head -n 12)"
e2e_shot "$WIN"
e2e_check_eq "$(e2e_recent_colours "$SHOT")" "$row_before" "recent row unchanged by a colour already listed"

# Pressed on one cell and released on another: the cell of the release is picked.
e2e_hover_cell "$WIN" 1
xdotool mousedown 1
e2e_hover_cell "$WIN" 2
xdotool mouseup 1
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FFFF99"; then
    e2e_pass "press on #FFFFCC, release on #FFFF99: #FFFF99 picked"
else
    e2e_fail "press on #FFFFCC, release on #FFFF99: clipboard '$(e2e_clipboard)'"
fi
picked=('#FFFF99' "${picked[@]:0:11}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${picked[@]}" ||
    e2e_fail "edLstCol.Dat after picking #FFFF99: $(od -c "$recent_file" | head -n 12)"

# Released on a line between cells: nothing is picked.
file_before=$(stat -c '%i %y %s' "$recent_file")
e2e_hover_cell "$WIN" 3
xdotool mousedown 1
hover_image 13 7
xdotool mouseup 1
# Any later hover shown proves the release was handled.
hover_image 91 19
e2e_wait_sample "$WIN" FF6600 || true
e2e_check_eq "$(e2e_clipboard)" "#FFFF99" "release on a line between cells picks nothing"
e2e_check_eq "$(stat -c '%i %y %s' "$recent_file")" "$file_before" "edLstCol.Dat untouched by a release between cells"

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
