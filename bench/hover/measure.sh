#!/usr/bin/env bash
# Huebox beside the idiomatic chart (bench/hover/IdiomaticChart.cpp: the same chart written the plain
# Qt way), both Release builds under Xvfb with openbox, driven by the same pointer driver in one run:
#
#   bench/hover/measure.sh [changes]        (default 40 hover changes per measurement)
#
# Instructions (valgrind's callgrind, every thread):
# - start-up: from exec until the window shows its chart, read the moment a screenshot shows it;
# - per hover change: the pointer moves from cell centre to cell centre across the chart, one move
#   at a time at a steady pace (xdotool); the same time with the pointer resting on a cell is
#   measured too and taken off. A change is measured the first time over the path (each colour new
#   to the window) and again after going over it for WARM seconds (Huebox's promotion line above the
#   chart changes its text at most every 15 seconds: a minute covers its four texts).
# Natively:
# - wake-ups at rest: the context switches of all the program's threads while the pointer rests on
#   a cell for REST seconds (/proc/PID/task/*/status), after a hover;
# - peak memory: the peak resident set (VmHWM) after the pointer has gone over every colour.
# Environment: BUILD_DIR, SKIP_BUILD, HUEBOX (another build of the program to measure, for a
# before/after), WARM (61), REST (10), PACE_VALGRIND (0.4), PACE_NATIVE (0.05).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
changes=${1:-40}
build=${BUILD_DIR:-$root/build/bench-release}
if [[ -z "${SKIP_BUILD:-}" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEBOX_TESTS=OFF -DHUEBOX_BENCH=ON >/dev/null
    cmake --build "$build" -j 2 --target huebox bench_idiomatic_chart >/dev/null
fi
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian: valgrind)" >&2; exit 1; }

huebox=${HUEBOX:-$build/startup/huebox}
idiomatic="$build/bench/hover/bench_idiomatic_chart"
source "$root/tests/e2e/lib.sh"
E2E_TIMEOUT=300
e2e_begin "$huebox"
e2e_start_desktop
e2e_new_home home

warm=${WARM:-61}
resting=${REST:-10}
slow=${PACE_VALGRIND:-0.4}
fast=${PACE_NATIVE:-0.05}

# painted WIN: one screenshot, true when the window shows its chart (the white first cell in its
# black grid, for both); sets PAL_X PAL_Y.
painted() { e2e_shot "$1" 2>/dev/null && e2e_palette_origin "$SHOT"; }

# start PROGRAM TITLE [valgrind]: starts it in the home, sets PID and WIN (its window, once visible).
start()
{
    local program=$1 title=$2 tool=()
    [[ "${3:-}" == valgrind ]] && tool=(valgrind --tool=callgrind "--callgrind-out-file=$E2E_DIR/cg.%p")
    (cd "$HUEBOX_HOME" && exec "${tool[@]}" "$program") >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt" &
    PID=$!
    e2e_track "$PID"
    WIN=$(e2e_find_window "$PID" "$title") || e2e_die "no window '$title'"
    e2e_wait_until "$E2E_TIMEOUT" painted "$WIN" || e2e_die "'$title' never painted its chart"
}

# Total instructions of the last dump of the callgrind run PID.
dump_total()
{
    local file
    file=$(ls -t "$E2E_DIR/cg.$1".* | head -n 1)
    awk '/^(summary|totals):/ { print $2; exit }' "$file"
}
dump() { callgrind_control -d "$2" "$1" >/dev/null; sleep 0.5; dump_total "$1"; }
zero() { callgrind_control -z "$1" >/dev/null; }

# moves WIN PACE POINTS...: moves the pointer to each window-relative point "X,Y" in turn, PACE
# seconds apart, in one xdotool run.
moves()
{
    local win=$1 pace=$2 args=() p
    shift 2
    for p in "$@"; do
        args+=(mousemove --window "$win" "${p%,*}" "${p#*,}" sleep "$pace")
    done
    xdotool "${args[@]}"
}

# cells FIRST COUNT: window-relative centres of COUNT chart cells from FIRST on (needs PAL_X PAL_Y).
cells()
{
    local i
    for ((i = 0; i < $2; i++)); do
        e2e_cell_point $((($1 + i) % 216))
        printf '%s,%s\n' "$PX" "$PY"
    done
}

# hover_instructions PID WIN WARM POINTS...: instructions per move, resting time taken off, as
# "FIRST AGAIN".
hover_instructions()
{
    local pid=$1 win=$2 warmth=$3 first moved rested seconds start=$SECONDS
    shift 3
    seconds=$(awk -v n=$# -v p="$slow" 'BEGIN { print n * p }')
    zero "$pid"
    moves "$win" "$slow" "$@" && sleep 2
    first=$(dump "$pid" first)
    moves "$win" "$slow" "$@"
    while ((SECONDS - start < warmth)); do
        moves "$win" "$slow" "$@"
    done
    sleep 2
    zero "$pid"
    moves "$win" "$slow" "$@" && sleep 2
    moved=$(dump "$pid" moved)
    zero "$pid"
    sleep "$seconds" && sleep 2
    rested=$(dump "$pid" rested)
    awk -v f="$first" -v m="$moved" -v r="$rested" -v n=$# 'BEGIN { printf "%d %d\n", (f - r) / n, (m - r) / n }'
}

# switches PID: voluntary and involuntary context switches of all its threads so far.
switches()
{
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}

# at_rest_and_peak PID WIN: "SWITCHES PEAK_KIB": context switches while the pointer rests on a
# cell after a hover, then the peak resident set after going over every colour.
at_rest_and_peak()
{
    local pid=$1 win=$2 before after all
    mapfile -t all < <(cells 0 216)
    moves "$win" "$fast" "${all[@]:0:2}"
    sleep 1
    before=$(switches "$pid")
    sleep "$resting"
    after=$(switches "$pid")
    moves "$win" "$fast" "${all[@]}"
    sleep 1
    echo "$((after - before)) $(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")"
}

# measure NAME PROGRAM TITLE WARM: prints "NAME START FIRST AGAIN SWITCHES PEAK".
measure()
{
    local name=$1 program=$2 title=$3 warmth=$4 startup first again path rest
    start "$program" "$title" valgrind
    startup=$(dump "$PID" startup)
    mapfile -t path < <(cells 17 "$changes")
    read -r first again < <(hover_instructions "$PID" "$WIN" "$warmth" "${path[@]}")
    e2e_stop_pid "$PID"
    start "$program" "$title"
    rest=$(at_rest_and_peak "$PID" "$WIN")
    e2e_stop_pid "$PID"
    echo "$name $startup $first $again $rest"
}

# A native run first, not counted: the caches warm up.
start "$huebox" "$HUEBOX_CAPTION"
e2e_stop_pid "$PID"

read -r _ h_start h_first h_again h_rest h_peak < <(measure huebox "$huebox" "$HUEBOX_CAPTION" "$warm")
read -r _ i_start i_first i_again i_rest i_peak < <(measure idiomatic "$idiomatic" "Idiomatic Chart" 0)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print (a == 0 ? "=" : "inf"); else printf "%.2f", a / b }'; }
printf 'hover changes per measurement: %d\n' "$changes"
printf '%-46s %12s %12s %6s\n' "" huebox idiomatic ratio
printf '%-46s %12s %12s %6s\n' "context switches, pointer resting ${resting} s" "$h_rest" "$i_rest" "$(ratio "$h_rest" "$i_rest")"
printf '%-46s %12s %12s %6s\n' "instructions per hover change, first time" "$h_first" "$i_first" "$(ratio "$h_first" "$i_first")"
printf '%-46s %12s %12s %6s\n' "instructions per hover change, again" "$h_again" "$i_again" "$(ratio "$h_again" "$i_again")"
printf '%-46s %12s %12s %6s\n' "instructions, exec to the painted chart" "$h_start" "$i_start" "$(ratio "$h_start" "$i_start")"
printf '%-46s %12s %12s %6s\n' "peak resident KiB after every colour" "$h_peak" "$i_peak" "$(ratio "$h_peak" "$i_peak")"
e2e_finish >/dev/null 2>&1
