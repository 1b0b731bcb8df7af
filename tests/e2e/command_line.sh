#!/usr/bin/env bash
# The command line: --help and --version print and exit 0 with no display and no file touched; an
# unknown option or an argument gets one line and exit 2; without a display the program says so and
# exits 1; Qt's own options still reach Qt (-name sets the window's instance name, -display names the
# X server where DISPLAY is not set) and the program then starts as it always does.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
release=${HUEBOX_RELEASE:?the version the program should report}

e2e_new_home home
for option in --version -v; do
    e2e_run_without_display 0 "$option"
    e2e_check_eq "$OUT" "huebox $release" "huebox $option"
    e2e_check_eq "$ERR" "" "huebox $option: standard error"
done
for option in --help -h -help; do
    e2e_run_without_display 0 "$option"
    [[ "$OUT" == "Usage: huebox [options]"* ]] && e2e_pass "huebox $option prints the help" || e2e_fail "huebox $option printed: $OUT"
    [[ "$OUT" == *"--version"* ]] || e2e_fail "the help does not mention --version"
    e2e_check_eq "$ERR" "" "huebox $option: standard error"
done
# Qt's options may stand beside them.
e2e_run_without_display 0 -platform offscreen --version
e2e_check_eq "$OUT" "huebox $release" "--version after a Qt option with its value"

for args in "--frobnicate" "-x" "picture.gif" "--version extra" "-platform"; do
    # shellcheck disable=SC2086 # the words of each case are the arguments
    e2e_run_without_display 2 $args
    e2e_check_eq "$OUT" "" "huebox $args: standard output"
    e2e_check_eq "$(printf '%s\n' "$ERR" | wc -l)" 1 "huebox $args: one line on standard error"
    [[ "$ERR" == "huebox: "* ]] || e2e_fail "huebox $args: the line does not start with the program's name: $ERR"
done
e2e_run_without_display 2 --frobnicate
[[ "$ERR" == *"frobnicate"* ]] && e2e_pass "the unknown option is named" || e2e_fail "the unknown option is not named: $ERR"

# With no display at all, X11 named on the command line cannot start either: the same plain words,
# not Qt's abort.
for args in "" "-platform xcb" "--platform xcb"; do
    # shellcheck disable=SC2086 # the words of each case are the arguments
    e2e_run_without_display 1 $args
    [[ "$ERR" == *"no display was found"* ]] && e2e_pass "huebox ${args:-(no options)} without a display says so" ||
        e2e_fail "huebox $args without a display said: $ERR"
done

# None of that touched the home: no data folder, nothing at all.
e2e_check_eq "$(cd "$HUEBOX_HOME" && find . -mindepth 1 ! -path './.*' -printf '%P\n' | sort | tr '\n' ' ')" "Documents " "the home after the options"

# A Qt option reaches Qt, and the program starts as without it.
e2e_start_desktop
e2e_start_huebox -name huebox-probe
e2e_huebox_window "$HUEBOX_PID"
e2e_wait_palette "$WIN"
wm_class=$(xprop -id "$WIN" WM_CLASS)
[[ "$wm_class" == *'"huebox-probe"'* ]] && e2e_pass "-name reached Qt: $wm_class" || e2e_fail "-name did not reach Qt: $wm_class"
[[ -f "$DATA_FOLDER/temp.gif" ]] && e2e_pass "the program started as usual" || e2e_fail "no palette image in the data folder"
e2e_move_pointer "$WIN" "$PAL_X" "$PAL_Y"
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape"
e2e_check_sanitizers "$HUEBOX_ERR"

# Qt's -display names the X server where DISPLAY is not set, alone or with -platform xcb.
server=$DISPLAY
for args in "-display $server" "-platform xcb -display $server"; do
    unset DISPLAY QT_QPA_PLATFORM
    # shellcheck disable=SC2086 # the words of each case are the arguments
    e2e_start_huebox $args
    export DISPLAY=$server QT_QPA_PLATFORM=xcb
    e2e_huebox_window "$HUEBOX_PID"
    e2e_wait_palette "$WIN"
    e2e_pass "huebox $args opened its window on $server"
    e2e_key "$WIN" Escape
    e2e_expect_exit "$HUEBOX_PID" 0 "Escape after huebox $args"
    e2e_check_sanitizers "$HUEBOX_ERR"
done
e2e_finish
