#!/usr/bin/env bash
# huebox --nearest: the web-safe colour nearest to each argument, one a line, in the notation
# --format asks for; no display, no window, no file. Any argument that is no colour: nothing on
# standard output, a line for each on standard error, exit 2.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_new_home home

e2e_run_without_display 0 --nearest chocolate '  rgb( 231 227 182 ) ' '#FF66FF' E7E3B6 'hsl(25, 75%, 47%)'
e2e_check_eq "$OUT" $'#CC6600\n#FFFFCC\n#FF66FF\n#FFFFCC\n#CC6600' "the nearest web-safe colours"
e2e_check_eq "$ERR" "" "standard error of a good run"

for case in "hex:#FF00FF:#CC6600" "short:#F0F:#C60" "rgb:rgb(255, 0, 255):rgb(204, 102, 0)" \
            "hsl:hsl(300, 100%, 50%):hsl(30, 100%, 40%)" "name:fuchsia:#CC6600"; do
    IFS=: read -r format first second <<<"$case"
    e2e_run_without_display 0 --nearest --format "$format" '#f0f' chocolate
    e2e_check_eq "$OUT" "$first"$'\n'"$second" "--format $format"
done

e2e_run_without_display 2 --nearest red banana 'rgb(1, 2)' blue
e2e_check_eq "$OUT" "" "standard output when two arguments are no colours"
e2e_check_eq "$(printf '%s\n' "$ERR" | wc -l)" 2 "one line on standard error for each"
[[ "$ERR" == *banana* && "$ERR" == *'rgb(1, 2)'* ]] && e2e_pass "the lines name the arguments" || e2e_fail "standard error: $ERR"
for args in "--nearest" "--nearest --format xyz red" "--format hex red"; do
    # shellcheck disable=SC2086 # the words of each case are the arguments
    e2e_run_without_display 2 $args
    e2e_check_eq "$OUT" "" "huebox $args: standard output"
    [[ "$ERR" == "huebox: "* ]] || e2e_fail "huebox $args: standard error: $ERR"
done

code=0
env -u DISPLAY "$HUEBOX" --nearest red >/dev/full 2>"$E2E_DIR/err" || code=$?
e2e_check_eq "$code" 1 "exit code when standard output is full"

e2e_run_without_display 0 --help
[[ "$OUT" == *"--nearest"* && "$OUT" == *"--format"* ]] && e2e_pass "--help describes --nearest and --format" || e2e_fail "--help: $OUT"

e2e_check_eq "$(cd "$HUEBOX_HOME" && find . -mindepth 1 ! -path './.*' -printf '%P\n' | sort | tr '\n' ' ')" "Documents " "the home after --nearest"
e2e_finish
