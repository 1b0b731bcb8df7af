#!/usr/bin/env bash
# The promotional link in the heading: the entry is chosen by the second of the clock whenever the
# pointer moves to another palette target, never by the recent row.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox

# The four second bands of the link: 0-15, 16-30, 31-45, 46-59.
band() { local s=$((10#$(date +%S))); echo $(((s >= 16) + (s >= 31) + (s >= 46))); }
# Waits for the start of the next band and a moment more, so that what follows falls inside it.
next_band()
{
    local now
    now=$(band)
    e2e_wait_until 70 band_is_not "$now"
    sleep 1
}
band_is_not() { [[ "$(band)" != "$1" ]]; }
# The link fills the heading between the second line and the bottom bevel, right of the logo.
link_signature() { e2e_shot "$WIN" && e2e_region_signature "$SHOT" 34 $((MENU_H + 32)) $((WIN_W - 38)) 16; }

next_band
e2e_hover_cell "$WIN" 10
sleep 1
# Leaving the palette is a change of target too: done in the same band, it keeps the entry.
e2e_move_pointer "$WIN" 200 $((MENU_H + 80))
sleep 1
first=$(link_signature)
cp "$SHOT" "$E2E_DIR/link-first.png"

next_band
# The recent row is not the palette: the link stays.
e2e_move_pointer "$WIN" 62 "$(e2e_row_y)"
sleep 1
e2e_check_eq "$(link_signature)" "$first" "hovering the recent row in another band leaves the link"
e2e_hover_cell "$WIN" 11
changed() { [[ "$(link_signature)" != "$first" ]]; }
e2e_wait_until 10 changed || e2e_fail "hovering the palette in another band did not change the link"
cp "$SHOT" "$E2E_DIR/link-second.png"
e2e_pass "the palette re-chooses the link, the recent row does not"

e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
