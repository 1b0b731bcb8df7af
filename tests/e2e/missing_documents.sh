#!/usr/bin/env bash
# Without a documents folder the program cannot place its data: it shows the "Application Error" box,
# says why on standard error, ends with exit code 1 once the box is answered, and creates nothing.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_desktop
e2e_new_home home --without-documents

beside_program="$(dirname "$HUEBOX")/temp.gif"
gif_beside_before=no
[[ -e "$beside_program" ]] && gif_beside_before=yes

e2e_start_huebox
box=$(e2e_find_window "$HUEBOX_PID" "Application Error") ||
    e2e_die "no 'Application Error' box appeared (stderr: $(head -c 2000 "$HUEBOX_ERR"))"
e2e_pass "the 'Application Error' box is shown"
if xdotool search --all --pid "$HUEBOX_PID" --name "^$HUEBOX_CAPTION\$" >/dev/null 2>&1; then
    e2e_fail "the main window exists although start-up failed"
fi

# The box waits for its answer: the program must still be running.
e2e_running "$HUEBOX_PID" || e2e_fail "the program ended before the box was answered"
e2e_key "$box" Return
e2e_expect_exit "$HUEBOX_PID" 1 "answering the box"
e2e_check_sanitizers "$HUEBOX_ERR"

if grep -q "Could not determine folder path" "$HUEBOX_ERR"; then
    e2e_pass "standard error names the failure"
else
    e2e_fail "standard error lacks 'Could not determine folder path': $(head -c 2000 "$HUEBOX_ERR")"
fi

if [[ -e "$HUEBOX_HOME/Documents" ]]; then
    e2e_fail "something was created under HOME's Documents: $(find "$HUEBOX_HOME/Documents" | head)"
else
    e2e_pass "no Documents folder was created"
fi
made=$(find "$HUEBOX_HOME" \( -name lkw -o -name Huebox -o -name temp.gif -o -name edLstCol.Dat -o -name '*.pos' \) -print)
[[ -z "$made" ]] || e2e_fail "files of the program were created: $made"
if [[ $gif_beside_before == no && -e "$beside_program" ]]; then
    e2e_fail "the palette image was written beside the program"
fi

e2e_finish
