#!/usr/bin/env bash
# A screen reader's view: on a private session bus with the accessibility bus (at-spi2-core), the
# window's tree is read through AT-SPI (pyatspi): the palette as a table of 216 cells named by their
# codes, the recent row as 12 list items, the sample, the two caption buttons as toggles (check boxes), the links;
# no edit. Moving the keyboard cursor moves the focus from cell to cell. Then a colour is picked through a cell's press action and the pin switched through its
# button's, and the clipboard, the row, the file and the window manager's state say they happened.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
probe=(/usr/bin/python3 "$(dirname "$(readlink -f "$0")")/atspi_probe.py")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_die "no pyatspi for /usr/bin/python3 (Debian: python3-pyatspi)"

e2e_start_desktop
e2e_new_home home

e2e_start_accessibility_bus

e2e_open_huebox
recent_file="$DATA_FOLDER/edLstCol.Dat"

if out=$(timeout 300 "${probe[@]}" check "$HUEBOX_PID" 2>&1); then
    e2e_pass "the accessible tree reads as it should"
else
    e2e_fail "the accessible tree:"$'\n'"$(grep -v '^ok:' <<<"$out")"
fi
printf '%s\n' "$out" | sed 's/^/    /' >&2

# A screen reader's questions, sensible or not (rows, columns, cells, children, actions, text and
# places far outside what there is), are answered or refused, and the program goes on.
if out=$(timeout 500 "${probe[@]}" stress "$HUEBOX_PID" 2>&1) && e2e_running "$HUEBOX_PID"; then
    e2e_pass "$(tail -n 1 <<<"$out" | sed "s/^ok: //")"
else
    e2e_die "the questions ended the program: $(tail -n 5 <<<"$out")"$'\n'"$(grep -m 1 -A 12 "ERROR: AddressSanitizer" "$HUEBOX_ERR")"
fi

# The keyboard cursor as a screen reader hears of it: each cell it moves to takes the focus.
"${probe[@]}" watch "$HUEBOX_PID" 20 >"$E2E_DIR/focus.log" 2>&1 &
watcher=$!
e2e_track "$watcher"
watching() { grep -q '^watching' "$E2E_DIR/focus.log"; }
e2e_wait_until 60 watching || e2e_fail "the focus watcher did not start: $(cat "$E2E_DIR/focus.log")"
sleep 1
e2e_key "$WIN" Right Down
heard() { grep -qx 'focus table cell #FF9900' "$E2E_DIR/focus.log"; }
if e2e_wait_until 30 heard && grep -qx 'focus table cell #FFFFCC' "$E2E_DIR/focus.log"; then
    e2e_pass "Right, Down: the cells #FFFFCC and #FF9900 took the focus in turn"
else
    e2e_fail "focus events while moving the cursor: $(paste -sd '|' "$E2E_DIR/focus.log")"
fi
e2e_stop_pid "$watcher"
# The table's selection is the cursor's cell.
selection=$(timeout 120 "${probe[@]}" selected "$HUEBOX_PID" table "Web-Safe Colors" 2>&1 | paste -sd ' ')
e2e_check_eq "$selection" "#FF9900 rows 0 columns 0" "the table's selected cells"

# A pick through the accessible press action of the cell "#FF9966", heard by a screen reader: the
# hidden edit that carries the code to the clipboard tells nothing (no text typed, no caret moved).
"${probe[@]}" events "$HUEBOX_PID" 60 >"$E2E_DIR/events.log" 2>&1 &
listener=$!
e2e_track "$listener"
listening() { grep -q '^watching' "$E2E_DIR/events.log"; }
e2e_wait_until 60 listening || e2e_fail "the event listener did not start: $(cat "$E2E_DIR/events.log")"
sleep 1
timeout 120 "${probe[@]}" do "$HUEBOX_PID" "table cell" "#FF9966" press || e2e_fail "pressing the cell #FF9966"
if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "#FF9966"; then
    e2e_pass "the press action copied #FF9966"
else
    e2e_fail "the press action copied '$(e2e_clipboard)'"
fi
sleep 2
e2e_stop_pid "$listener"
if grep -Eq '^object:text-|^[^ ]+ (text|entry|password text) ' "$E2E_DIR/events.log"; then
    e2e_fail "the pick told of text: $(grep -E '^object:text-|^[^ ]+ (text|entry|password text) ' "$E2E_DIR/events.log" | sort | uniq -c | paste -sd '|')"
else
    e2e_pass "the pick told of no text ($(grep -vc '^watching' "$E2E_DIR/events.log") events)"
fi
listed=('#FF9966' "${HUEBOX_DEFAULT_CODES[@]:0:11}")
e2e_wait_row "$WIN" "$(e2e_pixels_of "${listed[@]}")" || e2e_fail "row after the press: $(e2e_recent_colours "$SHOT")"
e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$recent_file" "${listed[@]}" || e2e_fail "edLstCol.Dat after the press"
row_names() { timeout 60 "${probe[@]}" names "$HUEBOX_PID" list "Recently Used Colors"; }
first_item()
{
    local names
    names=$(row_names) || return 1
    [[ "${names%%$'\n'*}" == "#FF9966" ]]
}
if e2e_wait_until 60 first_item; then
    e2e_pass "the recent row's first item is now named #FF9966"
else
    e2e_fail "the recent row's items: $(row_names | paste -sd ' ')"
fi

# The pin through its button's press action: the window manager is asked, the button reads checked.
timeout 120 "${probe[@]}" do "$HUEBOX_PID" "check box" "Always on top" press || e2e_fail "pressing 'Always on top'"
above() { xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
if e2e_wait_until "$E2E_TIMEOUT" above; then
    e2e_pass "the press action put the window on top"
else
    e2e_fail "the window is not above others after the press: $(xprop -id "$WIN" _NET_WM_STATE)"
fi
pin_checked()
{
    local states
    states=$(timeout 60 "${probe[@]}" states "$HUEBOX_PID" "check box" "Always on top") || return 1
    grep -qx checked <<<"$states"
}
e2e_wait_until 30 pin_checked && e2e_pass "'Always on top' reads checked" || e2e_fail "'Always on top' does not read checked"

e2e_key "$WIN" alt+c
e2e_expect_exit "$HUEBOX_PID" 0 "Close command"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
