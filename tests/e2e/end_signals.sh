#!/usr/bin/env bash
# The signals that end a session or a terminal (SIGTERM at logout, SIGINT from Ctrl+C, SIGHUP when the
# terminal goes away) close the window the way the Close command does: exit code 0, the placement saved
# by the close request, the palette image deleted, and the picked code handed to the clipboard manager.
# One run ends while the About box is open in front of the window.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
[[ -n "${CLIPBOARD_KEEPER:-}" && -x "$CLIPBOARD_KEEPER" ]] || e2e_die "CLIPBOARD_KEEPER does not name the clipboard manager"
e2e_start_desktop
"$CLIPBOARD_KEEPER" >"$E2E_DIR/keeper.log" 2>&1 &
e2e_track $!
keeper_ready() { grep -q '^ready' "$E2E_DIR/keeper.log"; }
e2e_wait_until 30 keeper_ready || e2e_die "the clipboard manager did not start: $(cat "$E2E_DIR/keeper.log")"

cell=40
for run in TERM INT HUP "TERM about"; do
    read -r signal about <<<"$run"
    e2e_log "--- SIG$signal${about:+ with the About box open}"
    e2e_new_home "home-$signal${about:+-about}"
    e2e_open_huebox
    code=$(e2e_cell_code "$cell")
    e2e_click_cell "$WIN" "$cell"
    e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code" || e2e_fail "picking $code copied '$(e2e_clipboard)'"
    if [[ -n "$about" ]]; then
        e2e_key "$WIN" alt+a
        e2e_find_window "$HUEBOX_PID" " Huebox" >/dev/null || e2e_die "no About box"
    fi
    kill "-$signal" "$HUEBOX_PID"
    e2e_expect_exit "$HUEBOX_PID" 0 "SIG$signal"
    e2e_check_sanitizers "$HUEBOX_ERR"
    [[ -e "$DATA_FOLDER/temp.gif" ]] && e2e_fail "SIG$signal: temp.gif left behind"
    placement="$DATA_FOLDER/huebox.pos"
    if [[ -f "$placement" ]] && grep -qx $'Visible=0\r' "$placement"; then
        e2e_pass "SIG$signal: placement saved by the close request"
    else
        e2e_fail "SIG$signal: no placement saved by a close request: $(tr '\r\n' ' |' <"$placement" 2>/dev/null)"
    fi
    if e2e_wait_until 10 e2e_clipboard_is "$code"; then
        e2e_pass "SIG$signal: the clipboard manager holds $code"
    else
        e2e_fail "SIG$signal: after the end the clipboard holds '$(e2e_clipboard)', not $code"
    fi
    cell=$((cell + 37))
done
e2e_finish
