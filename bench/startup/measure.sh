#!/usr/bin/env bash
# Start-up time and peak memory of Huebox beside a minimal Qt Widgets window, both Release builds,
# under Xvfb with openbox, runs alternating between the two:
#
#   bench/startup/measure.sh [runs]        (default 20 runs of each)
#
# Time: from just before exec to the first moment the window is viewable and painted: for Huebox,
# its palette image is on the screen (the black grid around the white first cell); for the minimal
# window, its menu bar shows. The poll is a screenshot every few milliseconds, so each time is late
# by up to one screenshot, for both programs alike. Memory: the peak resident set (VmHWM) once the
# window is painted and a moment later. Prints the medians and the ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-20}
build=${BUILD_DIR:-$root/build/bench-release}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEBOX_TESTS=OFF -DHUEBOX_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target huebox bench_minimal_window >/dev/null

source "$root/tests/e2e/lib.sh"
e2e_begin "$build/startup/huebox"
e2e_start_desktop
e2e_new_home home
minimal="$build/bench/startup/bench_minimal_window"

now_ms() { date +%s%3N; }

# painted_huebox WIN / painted_minimal WIN: one screenshot, true when the window shows its content.
# Huebox: the palette's first cell white inside its black grid, where every run of the window shows
# it (found once, by the end-to-end helper, before the runs that count).
painted_huebox()
{
    e2e_shot "$1" 2>/dev/null || return 1
    [[ "$(convert "$SHOT" -format "%[hex:p{$((PAL_X + 1)),$((PAL_Y + 1))}] %[hex:p{$((PAL_X + 6)),$((PAL_Y + 6))}]" info: 2>/dev/null)" == "000000 FFFFFF" ]]
}
painted_minimal()
{
    e2e_shot "$1" 2>/dev/null || return 1
    # The menu bar's text: more than one colour in its strip.
    [[ "$(convert "$SHOT" -crop 100x20+0+0 +repage -format '%k' info:)" -gt 1 ]]
}

# measure NAME TITLE PROGRAM: prints "milliseconds kilobytes".
measure()
{
    local name=$1 title=$2 program=$3 start pid win="" end hwm
    start=$(now_ms)
    (cd "$HUEBOX_HOME" && exec "$program") >/dev/null 2>&1 &
    pid=$!
    e2e_track "$pid"
    while [[ -z "$win" ]]; do
        win=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1) || true
    done
    until "painted_$name" "$win"; do :; done
    end=$(now_ms)
    sleep 0.5
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    e2e_stop_pid "$pid"
    echo "$((end - start)) $hwm"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$E2E_DIR/huebox.txt"
: >"$E2E_DIR/minimal.txt"
# One of each first, not counted: the caches warm up, and the palette is found.
(cd "$HUEBOX_HOME" && exec "$build/startup/huebox") >/dev/null 2>&1 &
HUEBOX_PID=$!
e2e_track "$HUEBOX_PID"
e2e_huebox_window "$HUEBOX_PID"
e2e_wait_palette "$WIN"
e2e_stop_pid "$HUEBOX_PID"
measure huebox " Color Picker" "$build/startup/huebox" >/dev/null
measure minimal "Minimal Window" "$minimal" >/dev/null
for ((i = 0; i < runs; i++)); do
    measure huebox " Color Picker" "$build/startup/huebox" >>"$E2E_DIR/huebox.txt"
    measure minimal "Minimal Window" "$minimal" >>"$E2E_DIR/minimal.txt"
done
h_ms=$(cut -d' ' -f1 "$E2E_DIR/huebox.txt" | median)
m_ms=$(cut -d' ' -f1 "$E2E_DIR/minimal.txt" | median)
h_kb=$(cut -d' ' -f2 "$E2E_DIR/huebox.txt" | median)
m_kb=$(cut -d' ' -f2 "$E2E_DIR/minimal.txt" | median)
printf 'runs: %d of each\n' "$runs"
printf 'start-up to painted window, median: huebox %s ms, minimal %s ms, ratio %s\n' "$h_ms" "$m_ms" "$(awk -v a="$h_ms" -v b="$m_ms" 'BEGIN { printf "%.2f", a / b }')"
printf 'peak resident memory, median: huebox %s KiB, minimal %s KiB, ratio %s\n' "$h_kb" "$m_kb" "$(awk -v a="$h_kb" -v b="$m_kb" 'BEGIN { printf "%.2f", a / b }')"
e2e_finish >/dev/null 2>&1
