#!/usr/bin/env bash
# The program killed with SIGKILL while it saves: after each kill, edLstCol.Dat and huebox.pos are
# each a whole file, the old one or the new one, never a part of either, and the next start goes on
# from them. Kills land at varying moments after a pick (which saves the recent colours) and after
# the close request (which saves the placement).
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$@"
faults_hand_over

# A whole recent-colours file: twelve codes, each line ended by CR LF.
recent_whole()
{
    [[ -f "$RECENT_FILE" ]] || return 0
    local lines
    lines=$(grep -c $'^#[0-9A-Fa-f]\\{6\\}\r$' "$RECENT_FILE" || true)
    [[ $lines == 12 && $(wc -c <"$RECENT_FILE") == $((12 * 9)) ]]
}
# A whole placement file: its section and every key, the last line ended.
placement_whole()
{
    [[ -f "$PLACEMENT_FILE" ]] || return 0
    local key
    [[ "$(tail -c 2 "$PLACEMENT_FILE" | od -An -c | tr -d ' ')" == '\r\n' ]] || return 1
    for key in '\[TColorSelectorForm\]' Flags ShowCmd 'MinMaxPos' 'NormPos' PixelsPerInch Visible; do
        grep -qa "^$key" "$PLACEMENT_FILE" || return 1
    done
}

for round in $(seq 1 12); do
    faults_open
    pid=$HUEBOX_PID
    delay=$(printf '0.%03d' $(((round * 7919) % 40)))
    if ((round % 2)); then
        e2e_click_cell "$WIN" $((round * 17 % 216))
        what="pick"
    else
        e2e_activate "$WIN"
        xdotool key alt+c
        what="close"
    fi
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    e2e_untrack "$pid"
    recent_whole || e2e_fail "round $round: killed ${delay}s after a $what, edLstCol.Dat is not whole: $(od -c "$RECENT_FILE" | tail -n 3)"
    placement_whole || e2e_fail "round $round: killed ${delay}s after a $what, huebox.pos is not whole: $(tr '\r\n' ' |' <"$PLACEMENT_FILE")"
done
e2e_pass "after twelve kills both files are whole"

# The program starts from what the kills left.
faults_open
faults_pick 5
faults_close
recent_whole || e2e_fail "edLstCol.Dat after the last run is not whole"
placement_whole || e2e_fail "huebox.pos after the last run is not whole"
e2e_finish
