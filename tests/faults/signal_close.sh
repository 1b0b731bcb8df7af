#!/usr/bin/env bash
# The session ends (SIGTERM) while the placement cannot be saved (a folder holds its name): nobody is
# there to answer an error box, so the errors go to standard error, no box is shown, and the program
# ends by itself with exit code 0.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
faults_begin "$@"
mkdir -p "$PLACEMENT_FILE/inside"
faults_hand_over
faults_open
faults_pick 100
kill -TERM "$HUEBOX_PID"
e2e_expect_exit "$HUEBOX_PID" 0 "SIGTERM with a placement that cannot be saved"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_check_eq "$(grep -c "^huebox: Unable to write to $PLACEMENT_FILE\$" "$HUEBOX_ERR")" 2 \
    "both failed saves reported on standard error"
[[ -d "$PLACEMENT_FILE/inside" ]] || e2e_fail "the folder in the placement file's place was touched"
e2e_finish
