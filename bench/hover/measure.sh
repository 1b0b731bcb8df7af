#!/usr/bin/env bash
# What a hover change and start-up cost in the real program, beside minimal Qt Widgets windows, all
# Release builds under Xvfb with openbox, in one run:
#
#   bench/hover/measure.sh [changes]        (default 40 hover changes per measurement)
#
# Instructions (valgrind's callgrind, every thread of the program):
# - start-up: from exec until the window is painted (for Huebox: its palette image on the screen; for
#   the minimal window, bench/startup/MinimalWindow.cpp, its menu bar), read the moment a screenshot
#   shows it;
# - per hover change: the pointer moves from cell centre to cell centre across the palette, one move
#   at a time at a steady pace; the same time with the pointer resting on a cell is measured too and
#   taken off, so what remains is the changes' own cost and not the timers that run meanwhile. A
#   change is measured the first time over the path (each colour new to the window) and again
#   after a minute over it. The same moves inside one cell (no change) and over the labels of a
#   minimal window of the same size (bench/hover/MinimalLabels.cpp) are measured alike.
# CPU time: the same moves on the program running natively, from the scheduler's count of the time
# the main thread ran (/proc/PID/task/PID/schedstat), resting time taken off likewise, the median of
# three rounds. Times on a shared machine wander; the instruction counts do not.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
changes=${1:-40}
build=${BUILD_DIR:-$root/build/bench-release}
if [[ -z "${SKIP_BUILD:-}" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEBOX_TESTS=OFF -DHUEBOX_BENCH=ON >/dev/null
    cmake --build "$build" -j 2 --target huebox bench_minimal_window bench_minimal_labels >/dev/null
fi
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian: valgrind)" >&2; exit 1; }

source "$root/tests/e2e/lib.sh"
E2E_TIMEOUT=300
e2e_begin "$build/startup/huebox"
e2e_start_desktop
e2e_new_home home
huebox="$build/startup/huebox"
minimal="$build/bench/startup/bench_minimal_window"
labels="$build/bench/hover/bench_minimal_labels"

# painted_huebox WIN / painted_minimal WIN: one screenshot, true when the window shows its content.
painted_huebox() { e2e_shot "$1" 2>/dev/null && e2e_palette_origin "$SHOT"; }
painted_minimal()
{
    e2e_shot "$1" 2>/dev/null || return 1
    [[ "$(convert "$SHOT" -crop 100x20+0+0 +repage -format '%k' info:)" -gt 1 ]]
}

# start PROGRAM TITLE [valgrind]: starts it in the home, sets PID and WIN (its window, once visible).
start()
{
    local program=$1 title=$2 tool=()
    [[ "${3:-}" == valgrind ]] && tool=(valgrind --tool=callgrind "--callgrind-out-file=$E2E_DIR/cg.%p")
    (cd "$HUEBOX_HOME" && exec "${tool[@]}" "$program") >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt" &
    PID=$!
    e2e_track "$PID"
    WIN=$(e2e_find_window "$PID" "$title") || e2e_die "no window '$title'"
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

# Main-thread CPU time in nanoseconds.
cpu_ns() { cut -d' ' -f1 "/proc/$1/task/$1/schedstat"; }

# moves WIN PACE POINTS...: moves the pointer to each window-relative point "X,Y" in turn, PACE
# seconds apart, in one xdotool run; rest WIN SECONDS keeps it still as long.
moves()
{
    local win=$1 pace=$2 args=() p
    shift 2
    for p in "$@"; do
        args+=(mousemove --window "$win" "${p%,*}" "${p#*,}" sleep "$pace")
    done
    xdotool "${args[@]}"
}
rest() { sleep "$2"; }

# Points: palette cell centres (a change each), two points inside one cell (no change), label
# centres of the minimal window (same pitch). Needs PAL_X PAL_Y for the first two.
cell_path()
{
    local i
    for ((i = 0; i < changes; i++)); do
        e2e_cell_point $((17 + i % 150))
        printf '%s,%s\n' "$PX" "$PY"
    done
}
still_path()
{
    local i
    for ((i = 0; i < changes; i++)); do
        e2e_cell_point 17 $((3 + 4 * (i % 2))) 5
        printf '%s,%s\n' "$PX" "$PY"
    done
}
label_path()
{
    local i k menu=$1
    for ((i = 0; i < changes; i++)); do
        k=$((17 + i % 150))
        printf '%s,%s\n' $((2 + 12 * (k % 16) + 5)) $((menu + 2 + 12 * (k / 16) + 5))
    done
}

# measure_instructions PID WIN PACE WARM POINTS...: instructions per move, resting time taken off,
# as "FIRST AGAIN": over the path the first time (every colour new to the window), and once more
# after going over it until WARM seconds have passed since the first move. The promotion line above
# the chart changes on a hover at most every 15 seconds, its first drawing of each of its four
# texts costing about half a million instructions: a minute's warming covers all four.
measure_instructions()
{
    local pid=$1 win=$2 pace=$3 warm=$4 first moved rested seconds start=$SECONDS
    shift 4
    seconds=$(awk -v n=$# -v p="$pace" 'BEGIN { print n * p }')
    zero "$pid"
    moves "$win" "$pace" "$@" && sleep 2
    first=$(dump "$pid" first)
    while ((SECONDS - start < warm)); do
        moves "$win" "$pace" "$@"
    done
    sleep 2
    zero "$pid"
    moves "$win" "$pace" "$@" && sleep 2
    moved=$(dump "$pid" moved)
    zero "$pid"
    rest "$win" "$seconds" && sleep 2
    rested=$(dump "$pid" rested)
    awk -v f="$first" -v m="$moved" -v r="$rested" -v n=$# 'BEGIN { printf "%d %d\n", (f - r) / n, (m - r) / n }'
}
# measure_cpu PID WIN PACE WARM POINTS...: main-thread microseconds per move, resting time taken
# off; the median of three rounds, since times wander.
measure_cpu()
{
    local pid=$1 win=$2 pace=$3 warm=$4 before moved rested seconds start=$SECONDS round results=()
    shift 4
    seconds=$(awk -v n=$# -v p="$pace" 'BEGIN { print n * p }')
    moves "$win" "$pace" "$@"
    while ((SECONDS - start < warm)); do
        moves "$win" "$pace" "$@"
    done
    sleep 1
    for round in 1 2 3; do
        before=$(cpu_ns "$pid")
        moves "$win" "$pace" "$@" && sleep 1
        moved=$(($(cpu_ns "$pid") - before))
        before=$(cpu_ns "$pid")
        rest "$win" "$seconds" && sleep 1
        rested=$(($(cpu_ns "$pid") - before))
        results+=("$(awk -v m="$moved" -v r="$rested" -v n=$# 'BEGIN { printf "%.1f", (m - r) / n / 1000 }')")
    done
    printf '%s\n' "${results[@]}" | sort -n | sed -n 2p
}

# Warm the caches and find the palette once with a native run.
start "$huebox" "$HUEBOX_CAPTION"
e2e_wait_palette "$WIN"
e2e_stop_pid "$PID"
# Title bar height of the minimal windows: the labels start below the menu bar, as tall as Huebox's.
menu_h=$MENU_H

slow=${PACE_VALGRIND:-0.4}
fast=${PACE_NATIVE:-0.05}

# --- Huebox under callgrind: start-up, then the moves ---------------------------------------------
start "$huebox" "$HUEBOX_CAPTION" valgrind
e2e_wait_until "$E2E_TIMEOUT" painted_huebox "$WIN" || e2e_die "huebox never painted"
h_start=$(dump "$PID" startup)
mapfile -t cells < <(cell_path)
mapfile -t still < <(still_path)
read -r h_first h_change < <(measure_instructions "$PID" "$WIN" "$slow" 61 "${cells[@]}")
read -r _ h_still < <(measure_instructions "$PID" "$WIN" "$slow" 0 "${still[@]}")
e2e_stop_pid "$PID"

# --- the minimal windows under callgrind ----------------------------------------------------------
start "$minimal" "Minimal Window" valgrind
e2e_wait_until "$E2E_TIMEOUT" painted_minimal "$WIN" || e2e_die "the minimal window never painted"
m_start=$(dump "$PID" startup)
e2e_stop_pid "$PID"
start "$labels" "Minimal Labels" valgrind
e2e_wait_until "$E2E_TIMEOUT" painted_minimal "$WIN" || e2e_die "the minimal labels never painted"
mapfile -t lcells < <(label_path "$menu_h")
read -r _ m_move < <(measure_instructions "$PID" "$WIN" "$slow" 0 "${lcells[@]}")
e2e_stop_pid "$PID"

# --- CPU time, natively ---------------------------------------------------------------------------
start "$huebox" "$HUEBOX_CAPTION"
e2e_wait_until "$E2E_TIMEOUT" painted_huebox "$WIN" || e2e_die "huebox never painted"
h_cpu=$(measure_cpu "$PID" "$WIN" "$fast" 61 "${cells[@]}" "${cells[@]}" "${cells[@]}")
h_cpu_still=$(measure_cpu "$PID" "$WIN" "$fast" 0 "${still[@]}" "${still[@]}" "${still[@]}")
e2e_stop_pid "$PID"
start "$labels" "Minimal Labels"
e2e_wait_until "$E2E_TIMEOUT" painted_minimal "$WIN" || e2e_die "the minimal labels never painted"
m_cpu=$(measure_cpu "$PID" "$WIN" "$fast" 0 "${lcells[@]}" "${lcells[@]}" "${lcells[@]}")
e2e_stop_pid "$PID"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'hover changes per measurement: %d (callgrind), %d (CPU time)\n' "$changes" $((3 * changes))
printf 'instructions, exec to painted window: huebox %s, minimal window %s, ratio %s\n' "$h_start" "$m_start" "$(ratio "$h_start" "$m_start")"
printf 'instructions per hover change: huebox %s (%s the first time over the path); per motion inside one cell %s; per motion over the minimal labels %s; ratio %s\n' \
    "$h_change" "$h_first" "$h_still" "$m_move" "$(ratio "$h_change" "$m_move")"
printf 'main-thread CPU per hover change: huebox %s us; inside one cell %s us; minimal labels %s us; ratio %s\n' \
    "$h_cpu" "$h_cpu_still" "$m_cpu" "$(ratio "$h_cpu" "$m_cpu")"
e2e_finish >/dev/null 2>&1
