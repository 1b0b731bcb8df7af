#!/usr/bin/env bash
# The recent row: pointing at a swatch shows its sample and its code as it is written in the list;
# clicking one copies that code, letter case kept, and neither reorders the row nor writes the file.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
recent_file="$DATA_FOLDER/edLstCol.Dat"

defaults=$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[@]}")
e2e_wait_row "$WIN" "$defaults" || e2e_die "the row never showed the defaults: $(e2e_recent_colours "$SHOT")"
mapfile -t swatches < <(e2e_recent_row "$SHOT")
swatch_x() { local entry=${swatches[$1]}; echo "${entry%% *}"; }
row_y=$(e2e_row_y)
hover_swatch() { e2e_move_pointer "$WIN" "$(swatch_x "$1")" "$row_y"; }
click_swatch() { e2e_click "$WIN" "$(swatch_x "$1")" "$row_y"; }
label_differs_from() { e2e_shot "$WIN" && [[ "$(e2e_code_label_signature "$SHOT")" != "$1" ]]; }
sample_cleared() { e2e_shot "$WIN" && [[ "$(e2e_sample_colour "$SHOT")" == "$button_face" ]] && e2e_code_label_blank "$SHOT"; }
e2e_shot "$WIN"
button_face=$(e2e_pixel "$SHOT" $((WIN_W - 6)) $(($(e2e_sample_y) - 8)))

# Hover: the sample takes each swatch's colour.
for i in 0 1 2 11; do
    colour=$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[i]}")
    hover_swatch "$i"
    if e2e_wait_sample "$WIN" "$colour"; then
        e2e_pass "swatch $i (${HUEBOX_DEFAULT_CODES[i]}) shows its sample"
    else
        e2e_fail "swatch $i (${HUEBOX_DEFAULT_CODES[i]}): sample shows $(e2e_sample_colour "$SHOT")"
    fi
done

# The label spells the code as listed: "#ff00FF" from the row reads differently from the palette's
# "#FF00FF", though both show the same colour.
hover_swatch 1
e2e_wait_sample "$WIN" FF00FF || true
row_label=$(e2e_code_label_signature "$SHOT")
e2e_hover_cell "$WIN" 30
e2e_wait_sample "$WIN" FF00FF || true
# Wait for the label too: the sample colour alone does not change between the two.
if e2e_wait_until 10 label_differs_from "$row_label"; then
    e2e_pass "the label keeps the row's letter case (#ff00FF, not #FF00FF)"
else
    e2e_fail "the label reads the same for the row's #ff00FF and the palette's #FF00FF"
fi

# Off a swatch, in the gap between two swatches: the sample is cleared.
hover_swatch 3
e2e_wait_sample "$WIN" 009900 || true
gap_x=$(( ($(swatch_x 3) + $(swatch_x 4)) / 2 ))
e2e_move_pointer "$WIN" "$gap_x" "$row_y"
e2e_shot "$WIN"
if [[ "$(e2e_pixel "$SHOT" "$gap_x" "$row_y")" != "$(e2e_pixel "$SHOT" 4 "$row_y")" ]]; then
    e2e_log "no gap between swatches 3 and 4 at x $gap_x; skipping the gap check"
elif e2e_wait_until "$E2E_TIMEOUT" sample_cleared; then
    e2e_pass "between two swatches the sample is cleared"
else
    e2e_fail "between two swatches the sample still shows $(e2e_sample_colour "$SHOT")"
fi

# Click before any pick: the code, exactly as listed, and still no file.
click_swatch 1
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#ff00FF"; then
    e2e_pass "clicking the #ff00FF swatch copies '#ff00FF'"
else
    e2e_fail "clicking the #ff00FF swatch copied '$(e2e_clipboard)'"
fi
e2e_shot "$WIN"
e2e_check_eq "$(e2e_recent_colours "$SHOT")" "$defaults" "row order after clicking a swatch"
[[ -e "$recent_file" ]] && e2e_fail "clicking a swatch wrote edLstCol.Dat"

# After a pick has written the file, clicking a swatch leaves it as it is.
e2e_click_cell "$WIN" 116 # "#66CC99"
e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#66CC99" || e2e_fail "picking #66CC99 copied '$(e2e_clipboard)'"
listed=('#66CC99' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
e2e_wait_row "$WIN" "$(e2e_pixels_of "${listed[@]}")" || e2e_fail "row after picking #66CC99: $(e2e_recent_colours "$SHOT")"
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" || e2e_fail "edLstCol.Dat after picking #66CC99"
mapfile -t swatches < <(e2e_recent_row "$SHOT")
file_before=$(stat -c '%i %y %s' "$recent_file")
row_before=$(e2e_recent_colours "$SHOT")
for i in 2 11; do
    click_swatch "$i"
    if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "${listed[i]}"; then
        e2e_pass "clicking swatch $i copies '${listed[i]}'"
    else
        e2e_fail "clicking swatch $i copied '$(e2e_clipboard)', expected '${listed[i]}'"
    fi
done
e2e_shot "$WIN"
e2e_check_eq "$(e2e_recent_colours "$SHOT")" "$row_before" "row order after clicking swatches"
e2e_check_eq "$(stat -c '%i %y %s' "$recent_file")" "$file_before" "edLstCol.Dat untouched by swatch clicks"

# The row took the focus with the clicks: Escape closes the window only from the palette.
e2e_key "$WIN" Escape
hover_swatch 0
e2e_wait_sample "$WIN" 66CC99 || true
if e2e_running "$HUEBOX_PID"; then
    e2e_pass "Escape while the row has the focus does not close the window"
else
    e2e_fail "Escape closed the window while the recent row had the focus"
fi
e2e_key "$WIN" alt+c
e2e_expect_exit "$HUEBOX_PID" 0 "Close command"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
