#!/usr/bin/env bash
# The recent-colours file and the placement file are symbolic links to files kept elsewhere (a
# dotfiles folder, say): every save writes through the link into the file it names, and the link
# stays a link.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$@"
kept="$HUEBOX_HOME/dotfiles"
mkdir -p "$kept"
printf '#112233\r\n%.0s' {1..12} >"$kept/colours"
printf '[TColorSelectorForm]\r\nNormPos=10,10,300,400\r\n' >"$kept/placement"
ln -s "$kept/colours" "$RECENT_FILE"
ln -s ../../../dotfiles/placement "$PLACEMENT_FILE"
faults_hand_over

faults_open
stored=('#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233' '#112233')
if e2e_wait_row "$WIN" "$(e2e_pixels_of "${stored[@]}")"; then
    e2e_pass "the row shows the list read through the link"
else
    e2e_fail "the row shows '$(e2e_recent_colours "$SHOT")'"
fi
faults_pick 100
listed=("$(e2e_cell_code 100)" "${stored[@]:0:11}")
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$kept/colours" "${listed[@]}" ||
    e2e_fail "after a pick the linked file is not the new list: $(od -c "$kept/colours" | head -n 3)"
[[ -L "$RECENT_FILE" && "$(readlink "$RECENT_FILE")" == "$kept/colours" ]] || e2e_fail "edLstCol.Dat is no longer the link"
faults_close
[[ -L "$PLACEMENT_FILE" && "$(readlink "$PLACEMENT_FILE")" == ../../../dotfiles/placement ]] || e2e_fail "huebox.pos is no longer the link"
grep -qa $'^Visible=0\r$' "$kept/placement" || e2e_fail "the placement was not saved into the linked file"
e2e_pass "both saves went through their links"
leftovers=$(find "$DATA_FOLDER" "$kept" -mindepth 1 -maxdepth 1 ! -name 'edLstCol.Dat' ! -name 'huebox.pos' ! -name colours ! -name placement -printf '%f ')
e2e_check_eq "$leftovers" "" "no temporary files left"
e2e_finish
