#!/usr/bin/env bash
# A clipboard manager keeps the copied code after the program ends. Huebox owns the clipboard while
# it runs; on a normal shutdown it hands the code to the manager that owns CLIPBOARD_MANAGER (here
# the suite's own small one, $CLIPBOARD_KEEPER), by each close path. A copy killed outright cannot,
# which shows that it is the shutdown that hands the code over. A manager that asks for several
# formats at once, as desktop clipboard managers do, gets every answer and the code, without the
# program giving up on it. A manager that keeps a history fetches each pick at once and never answers
# a request to save it: the program sees that it holds the code already and ends without waiting for
# an answer that will not come.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
[[ -n "${CLIPBOARD_KEEPER:-}" && -x "$CLIPBOARD_KEEPER" ]] || e2e_die "CLIPBOARD_KEEPER does not name the clipboard manager"
e2e_start_desktop
e2e_new_home home
"$CLIPBOARD_KEEPER" >"$E2E_DIR/keeper.log" 2>&1 &
KEEPER_PID=$!
e2e_track "$KEEPER_PID"
keeper_ready() { grep -q '^ready' "$E2E_DIR/keeper.log"; }
e2e_wait_until 30 keeper_ready || e2e_die "the clipboard manager did not start: $(cat "$E2E_DIR/keeper.log")"

close_by_escape() { e2e_key "$WIN" Escape; }
close_by_menu() { e2e_key "$WIN" alt+c; }
close_by_window_manager() { e2e_key "$WIN" alt+F4; }
cell=30
for way in escape menu window_manager kill; do
    e2e_open_huebox
    code=$(e2e_cell_code "$cell")
    e2e_click_cell "$WIN" "$cell"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
    if [[ $way == kill ]]; then
        kill -KILL "$HUEBOX_PID"
        wait "$HUEBOX_PID" 2>/dev/null || true
        e2e_untrack "$HUEBOX_PID"
        sleep 1
        clip=$(e2e_clipboard)
        [[ "$clip" == "$code" ]] && e2e_fail "a killed copy handed its code over, so the check above proves nothing"
        e2e_pass "a killed copy takes its code with it (clipboard: '$clip')"
        break
    fi
    "close_by_$way"
    e2e_expect_exit "$HUEBOX_PID" 0 "close by $way"
    e2e_check_sanitizers "$HUEBOX_ERR"
    if e2e_wait_until 10 e2e_clipboard_is "$code"; then
        e2e_pass "after a close by $way the clipboard still holds $code"
    else
        e2e_fail "after a close by $way the clipboard holds '$(e2e_clipboard)', not $code"
    fi
    cell=$((cell + 41))
done

e2e_stop_pid "$KEEPER_PID"
"$CLIPBOARD_KEEPER" --all-targets >"$E2E_DIR/keeper-all.log" 2>&1 &
KEEPER_PID=$!
e2e_track "$KEEPER_PID"
all_ready() { grep -q '^ready' "$E2E_DIR/keeper-all.log"; }
e2e_wait_until 30 all_ready || e2e_die "the second clipboard manager did not start: $(cat "$E2E_DIR/keeper-all.log")"
for round in 1 2; do
    e2e_open_huebox
    code=$(e2e_cell_code "$cell")
    e2e_click_cell "$WIN" "$cell"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
    close_by_escape
    e2e_expect_exit "$HUEBOX_PID" 0 "close with a manager that asks for every format (round $round)"
    e2e_check_sanitizers "$HUEBOX_ERR"
    if grep -q "clipboard manager in a reasonable time" "$HUEBOX_ERR"; then
        e2e_fail "round $round: the program gave up waiting for the clipboard manager: $(cat "$HUEBOX_ERR")"
    fi
    if e2e_wait_until 10 e2e_clipboard_is "$code"; then
        e2e_pass "round $round: a manager asking for every format at once keeps $code ($(grep -c '^answered 4 of 4' "$E2E_DIR/keeper-all.log") whole hand-overs)"
    else
        e2e_fail "round $round: the clipboard holds '$(e2e_clipboard)', not $code; manager: $(tr '\n' ' ' <"$E2E_DIR/keeper-all.log")"
    fi
    cell=$((cell + 23))
done

e2e_stop_pid "$KEEPER_PID"
"$CLIPBOARD_KEEPER" --history >"$E2E_DIR/keeper-history.log" 2>&1 &
KEEPER_PID=$!
e2e_track "$KEEPER_PID"
history_ready() { grep -q '^ready' "$E2E_DIR/keeper-history.log"; }
e2e_wait_until 30 history_ready || e2e_die "the history manager did not start: $(cat "$E2E_DIR/keeper-history.log")"
cell=11
for round in 1 2; do
    e2e_open_huebox
    code=$(e2e_cell_code "$cell")
    e2e_click_cell "$WIN" "$cell"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
    fetched() { [[ $(grep -c '^fetched' "$E2E_DIR/keeper-history.log") -ge $1 ]]; }
    e2e_wait_until 10 fetched "$round" || e2e_fail "round $round: the history manager did not fetch the pick"
    close_by_escape
    e2e_expect_exit "$HUEBOX_PID" 0 "close with a history manager (round $round)"
    e2e_check_sanitizers "$HUEBOX_ERR"
    if grep -q "clipboard manager in a reasonable time" "$HUEBOX_ERR"; then
        e2e_fail "round $round: the program waited for an answer the history manager never gives: $(cat "$HUEBOX_ERR")"
    else
        e2e_pass "round $round: no wait for an answer that had come with the manager's fetch"
    fi
    if e2e_wait_until 10 e2e_clipboard_is "$code"; then
        e2e_pass "round $round: the history manager serves $code after the end"
    else
        e2e_fail "round $round: the clipboard holds '$(e2e_clipboard)', not $code"
    fi
    cell=$((cell + 29))
done
e2e_finish
