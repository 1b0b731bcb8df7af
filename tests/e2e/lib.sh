# shellcheck shell=bash
# Helpers for Huebox's end-to-end scenarios: a private X server with a window manager (openbox unless
# HUEBOX_E2E_WM names another: xfwm4, icewm, fluxbox or metacity), the real program, a real
# pointer and keyboard (xdotool), the real clipboard (xclip), screenshots whose pixels are read back
# (ImageMagick), and the files the program writes.
#
# A scenario script sources this file, calls e2e_begin with the path of the huebox program, and ends
# with e2e_finish. Every process started here is recorded by its id and ended by that id when the
# script exits, whether it passed or not; nothing is ever ended by name, since other copies of Huebox,
# Xvfb or openbox may belong to someone else.

# shellcheck disable=SC2034 # the variables set here are read by the scenarios
set -Eeuo pipefail

# Seconds to wait for anything the program should do; generous, because the sanitizer build on a
# busy two-core machine can be slow to start and to repaint.
E2E_TIMEOUT=${E2E_TIMEOUT:-90}
# The main window's caption.
HUEBOX_CAPTION=' Color Picker'
# Client size of the main window as designed, below its menu bar.
HUEBOX_CLIENT_HEIGHT=331

E2E_PIDS=()
E2E_FAILURES=()
# The window manager the desktop runs; every line the scenario logs names it, so a failure says
# under which one it happened.
E2E_WM=${HUEBOX_E2E_WM:-openbox}
E2E_SCENARIO="$(basename "$0" .sh)@$E2E_WM"

e2e_log() { printf '[%s] %s\n' "$E2E_SCENARIO" "$*" >&2; }

# Stops the scenario at once: used where going on would only produce follow-on failures.
e2e_die()
{
    e2e_log "FAILED: $*"
    exit 1
}

# Records a failed check and lets the scenario go on, so one run reports every fault it can see.
e2e_fail()
{
    e2e_log "FAILED: $*"
    E2E_FAILURES+=("$*")
}

e2e_pass() { e2e_log "ok: $*"; }

# e2e_check_eq ACTUAL EXPECTED WHAT
e2e_check_eq()
{
    if [[ "$1" == "$2" ]]; then
        e2e_pass "$3"
    else
        e2e_fail "$3: expected '$2', got '$1'"
    fi
}

# e2e_run_without_display EXPECTED_CODE ARGS...: runs the program with no display at all and checks
# its exit code; sets OUT and ERR to what it printed.
e2e_run_without_display()
{
    local expected=$1 code=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$HUEBOX" "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || code=$?
    OUT=$(cat "$E2E_DIR/out")
    ERR=$(cat "$E2E_DIR/err")
    e2e_check_eq "$code" "$expected" "exit code of huebox $*"
}

# Starts a session bus of the scenario's own and the accessibility bus beside it, and lets Qt take
# part without a screen reader running; exports DBUS_SESSION_BUS_ADDRESS.
e2e_start_accessibility_bus()
{
    local launcher=/usr/libexec/at-spi-bus-launcher
    [[ -x "$launcher" ]] || e2e_die "no $launcher (Debian: at-spi2-core)"
    command -v dbus-daemon >/dev/null || e2e_die "no dbus-daemon (Debian: dbus-daemon)"
    : >"$E2E_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" >"$E2E_DIR/dbus.log" 2>&1 &
    e2e_track $!
    e2e_wait_until 30 e2e_bus_ready || e2e_die "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
    "$launcher" --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
    e2e_track $!
    e2e_log "session bus $DBUS_SESSION_BUS_ADDRESS"
    # Qt asks the bus whether a screen reader runs; none does here, so it is told to take part anyway.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # GLib's settings backend would try to start dconf on the private bus; the memory one is enough.
    export GSETTINGS_BACKEND=memory
}
e2e_bus_ready() { [[ -s "$E2E_DIR/bus" ]]; }

e2e_begin()
{
    HUEBOX=${1:-}
    [[ -n "$HUEBOX" && -x "$HUEBOX" ]] || e2e_die "usage: $0 /path/to/huebox (got '${HUEBOX}')"
    HUEBOX=$(readlink -f "$HUEBOX")
    local tool missing=()
    for tool in Xvfb "$E2E_WM" xdotool xclip xprop xwininfo import convert identify timeout; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || e2e_die "missing tools: ${missing[*]} (Debian: xvfb $E2E_WM xdotool xclip x11-utils imagemagick)"
    # The program must reach the X server started here, in its plain look, whatever the caller's
    # session uses.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/huebox-e2e-$E2E_SCENARIO.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'e2e_log "interrupted"; exit 130' INT TERM HUP
    trap 'e2e_log "command failed (line $LINENO): $BASH_COMMAND"' ERR
    e2e_log "working in $E2E_DIR"
}

e2e_finish()
{
    if ((${#E2E_FAILURES[@]})); then
        e2e_log "${#E2E_FAILURES[@]} check(s) failed:"
        printf '  - %s\n' "${E2E_FAILURES[@]}" >&2
        exit 1
    fi
    e2e_log "passed"
    exit 0
}

# --- processes -------------------------------------------------------------------------------------

e2e_track() { E2E_PIDS+=("$1"); }

e2e_untrack()
{
    local kept=() pid
    for pid in "${E2E_PIDS[@]}"; do
        [[ "$pid" == "$1" ]] || kept+=("$pid")
    done
    E2E_PIDS=("${kept[@]+"${kept[@]}"}")
}

# True while the process runs; a finished child that has not been reaped yet counts as ended.
e2e_running()
{
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z* ]]
}

# Ends one process that this script started: TERM, a grace period, then KILL; always reaped.
e2e_stop_pid()
{
    local pid=$1 i
    if e2e_running "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        for ((i = 0; i < 50; i++)); do
            e2e_running "$pid" || break
            sleep 0.1
        done
        if e2e_running "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    wait "$pid" 2>/dev/null || true
    e2e_untrack "$pid"
}

e2e_cleanup()
{
    local status=$? i
    trap - ERR
    set +e
    # Latest first: the programs before the window manager, the window manager before the X server.
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop_pid "${E2E_PIDS[i]}"
    done
    # A scenario's own clean-up (file systems it mounted, say) comes before its folder goes.
    if declare -F e2e_cleanup_hook >/dev/null; then
        e2e_cleanup_hook
    fi
    if [[ -n "${E2E_DIR:-}" && -d "$E2E_DIR" ]]; then
        if [[ -n "${E2E_KEEP:-}" ]]; then
            e2e_log "kept $E2E_DIR"
        else
            rm -rf "$E2E_DIR"
        fi
    fi
    exit "$status"
}

# e2e_wait_until SECONDS COMMAND... : polls until the command succeeds; fails after SECONDS.
e2e_wait_until()
{
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    while true; do
        if "$@"; then
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

e2e_wait_file() { e2e_wait_until "$E2E_TIMEOUT" test -e "$1"; }

# --- desktop ---------------------------------------------------------------------------------------

# Starts a private X server on a free display and the window manager on it; exports DISPLAY and sets
# WM_PID. The window manager keeps its own files apart from the program's, so the program's home shows
# only what it made.
e2e_start_desktop()
{
    local displayfile="$E2E_DIR/display"
    : >"$displayfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$displayfile" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    e2e_track "$XVFB_PID"
    e2e_wait_until 30 e2e_display_ready "$displayfile" || e2e_die "Xvfb did not report a display"
    DISPLAY=":$(tr -dc '0-9' <"$displayfile")"
    export DISPLAY
    e2e_wait_until 30 e2e_server_answers || e2e_die "X server on $DISPLAY does not answer"
    e2e_start_wm
    read -r SCREEN_W SCREEN_H < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')
    e2e_log "desktop on $DISPLAY (${SCREEN_W}x${SCREEN_H}), Xvfb $XVFB_PID, $E2E_WM $WM_PID"
}

# Starts E2E_WM on DISPLAY in a home of its own, and waits until it has taken over the screen.
e2e_start_wm()
{
    local desk="$E2E_DIR/desktop" command=()
    mkdir -p "$desk/config" "$desk/data" "$desk/cache" "$desk/runtime"
    chmod 700 "$desk/runtime"
    local wm_env=(HOME="$desk" XDG_CONFIG_HOME="$desk/config" XDG_DATA_HOME="$desk/data"
                  XDG_CACHE_HOME="$desk/cache" XDG_RUNTIME_DIR="$desk/runtime" GSETTINGS_BACKEND=memory)
    case "$E2E_WM" in
        openbox) command=(openbox --sm-disable) ;;
        xfwm4)
            # xfwm4 draws no frames without a session bus: it gets one of its own.
            : >"$E2E_DIR/wm-bus"
            env "${wm_env[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/wm-bus" \
                >"$E2E_DIR/wm-dbus.log" 2>&1 &
            e2e_track $!
            e2e_wait_until 30 test -s "$E2E_DIR/wm-bus" || e2e_die "the window manager's session bus did not start"
            wm_env+=(DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$E2E_DIR/wm-bus")")
            command=(xfwm4 --compositor=off --sm-client-disable)
            ;;
        icewm) command=(icewm) ;;
        fluxbox) command=(fluxbox) ;;
        metacity) command=(metacity --sm-disable --no-composite) ;;
        *) e2e_die "unknown window manager '$E2E_WM' (openbox, xfwm4, icewm, fluxbox, metacity)" ;;
    esac
    env "${wm_env[@]}" "${command[@]}" >"$E2E_DIR/wm.log" 2>&1 &
    WM_PID=$!
    e2e_track "$WM_PID"
    e2e_wait_until 30 e2e_wm_ready || e2e_die "$E2E_WM did not take over the screen ($(tail -n 5 "$E2E_DIR/wm.log"))"
    # Some window managers announce themselves before they manage windows; a moment more lets them.
    sleep 1
}

e2e_display_ready() { [[ -n "$(tr -dc '0-9' <"$1")" ]]; }
e2e_server_answers() { xwininfo -root >/dev/null 2>&1; }
e2e_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# e2e_new_home NAME [--without-documents]: a fresh home for the program with every XDG folder in it;
# exports HOME and the XDG variables and sets DATA_FOLDER to where Huebox keeps its files.
e2e_new_home()
{
    local name=$1 documents=yes
    [[ "${2:-}" == --without-documents ]] && documents=no
    HUEBOX_HOME="$E2E_DIR/$name"
    mkdir -p "$HUEBOX_HOME/.config" "$HUEBOX_HOME/.local/share" "$HUEBOX_HOME/.cache" "$HUEBOX_HOME/.run"
    chmod 700 "$HUEBOX_HOME/.run"
    [[ $documents == yes ]] && mkdir -p "$HUEBOX_HOME/Documents"
    export HOME="$HUEBOX_HOME"
    export XDG_CONFIG_HOME="$HUEBOX_HOME/.config"
    export XDG_DATA_HOME="$HUEBOX_HOME/.local/share"
    export XDG_CACHE_HOME="$HUEBOX_HOME/.cache"
    export XDG_RUNTIME_DIR="$HUEBOX_HOME/.run"
    export XDG_DOCUMENTS_DIR="$HUEBOX_HOME/Documents"
    DATA_FOLDER="$XDG_DOCUMENTS_DIR/lkw/Huebox"
}

# --- the program -----------------------------------------------------------------------------------

HUEBOX_RUNS=0

# e2e_start_huebox [ARGS...]: starts huebox (with those arguments) in the current home; sets
# HUEBOX_PID, HUEBOX_OUT and HUEBOX_ERR (its output files).
# With HUEBOX_RUN_AS set to a user id, the program runs as that user (the caller being root), so that
# file permissions hold for it.
e2e_start_huebox()
{
    HUEBOX_RUNS=$((HUEBOX_RUNS + 1))
    HUEBOX_OUT="$E2E_DIR/huebox-$HUEBOX_RUNS.out"
    HUEBOX_ERR="$E2E_DIR/huebox-$HUEBOX_RUNS.err"
    local as=()
    if [[ -n "${HUEBOX_RUN_AS:-}" ]]; then
        as=(setpriv "--reuid=$HUEBOX_RUN_AS" "--regid=$HUEBOX_RUN_AS" --clear-groups)
    fi
    (cd "$HUEBOX_HOME" && ASAN_OPTIONS=detect_leaks=0 exec "${as[@]}" "$HUEBOX" "$@") >"$HUEBOX_OUT" 2>"$HUEBOX_ERR" &
    HUEBOX_PID=$!
    e2e_track "$HUEBOX_PID"
    e2e_log "huebox started (pid $HUEBOX_PID)"
}

# Starts huebox and waits until its window shows the palette; sets what e2e_huebox_window and
# e2e_wait_palette set.
e2e_open_huebox()
{
    e2e_start_huebox
    e2e_huebox_window "$HUEBOX_PID"
    e2e_wait_palette "$WIN"
}

# e2e_find_window PID TITLE: prints the id of the visible window with exactly that title owned by PID.
e2e_find_window()
{
    local pid=$1 title=$2 pattern found
    # shellcheck disable=SC2016 # a sed expression, not a shell one
    pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
    # Polled rather than xdotool's --sync: a window that goes away while xdotool walks the tree (an
    # error box just answered, say) makes it fail at once instead of waiting.
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while true; do
        found=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n 1) || true
        [[ -z "$found" ]] || break
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    printf '%s\n' "$found"
}

# e2e_wait_exit PID: waits for the program to end by itself and sets EXIT_CODE.
e2e_wait_exit()
{
    local pid=$1
    if ! e2e_wait_until "$E2E_TIMEOUT" e2e_not_running "$pid"; then
        EXIT_CODE=timeout
        return 1
    fi
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
    e2e_untrack "$pid"
}

e2e_not_running() { ! e2e_running "$1"; }

# Checks that the sanitizers found nothing in one run's error output.
e2e_check_sanitizers()
{
    local err=$1
    if grep -qE 'ERROR: AddressSanitizer|runtime error:' "$err"; then
        e2e_fail "sanitizer report in $(basename "$err"):"$'\n'"$(head -n 30 "$err")"
    fi
}

# e2e_expect_exit PID CODE WHAT: waits for the program to end and checks its exit code and error output.
e2e_expect_exit()
{
    local pid=$1 code=$2 what=$3
    if ! e2e_wait_exit "$pid"; then
        e2e_fail "$what: the program did not end within ${E2E_TIMEOUT}s"
        e2e_stop_pid "$pid"
        return 0
    fi
    e2e_check_eq "$EXIT_CODE" "$code" "$what: exit code"
}

# --- windows, pointer and keyboard -----------------------------------------------------------------

# e2e_geometry WIN: sets WIN_X WIN_Y (absolute position of the client area) and WIN_W WIN_H.
e2e_geometry()
{
    read -r WIN_X WIN_Y WIN_W WIN_H < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}')
}

# e2e_frame_extents WIN: sets FRAME_L FRAME_R FRAME_T FRAME_B as the window manager reports them.
e2e_frame_extents()
{
    local line
    line=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    [[ "$line" == *=* ]] || return 1
    read -r FRAME_L FRAME_R FRAME_T FRAME_B < <(printf '%s\n' "${line#*=}" | tr -d ',')
}

# e2e_frame_of WIN: prints the window's frame as "left top width height".
e2e_frame_of()
{
    e2e_geometry "$1"
    e2e_frame_extents "$1" || e2e_die "$E2E_WM never framed the window"
    printf '%s %s %s %s\n' $((WIN_X - FRAME_L)) $((WIN_Y - FRAME_T)) $((FRAME_L + WIN_W + FRAME_R)) $((FRAME_T + WIN_H + FRAME_B))
}
e2e_frame_is() { [[ "$(e2e_frame_of "$1")" == "$2" ]]; }

# e2e_wm_state_has WIN STATE: true when the window manager has put the window in _NET_WM_STATE_<STATE>.
e2e_wm_state_has() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "_NET_WM_STATE_$2"; }

# e2e_double_click_title WIN: a double click in the middle of the window's title bar, which the
# window manager takes for its own (maximise under most, shade under fluxbox).
e2e_double_click_title()
{
    e2e_geometry "$1"
    e2e_frame_extents "$1" || e2e_die "$E2E_WM never framed the window"
    xdotool mousemove --sync $((WIN_X + WIN_W / 2)) $((WIN_Y - FRAME_T / 2)) click --repeat 2 --delay 60 1
}

e2e_activate()
{
    timeout 30 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        timeout 30 xdotool windowfocus --sync "$1" >/dev/null 2>&1 ||
        e2e_log "window $1 could not be activated"
}

# e2e_move_pointer WIN X Y: puts the real pointer at window-relative X,Y.
# xdotool's --sync waits for the pointer to move, so it is left out when the pointer is there already.
e2e_move_pointer()
{
    local X Y origin_x origin_y
    read -r origin_x origin_y < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
    local want_x=$((origin_x + $2)) want_y=$((origin_y + $3))
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    if ((X == want_x && Y == want_y)); then
        return 0
    fi
    timeout 30 xdotool mousemove --window "$1" --sync "$2" "$3"
}

# e2e_click WIN X Y: moves the pointer there and clicks the left button.
e2e_click()
{
    e2e_move_pointer "$1" "$2" "$3"
    xdotool click 1
}

# e2e_key WIN KEYS...: activates the window and types the keys through the server, as a keyboard does,
# so the window manager sees its own shortcuts.
e2e_key()
{
    local win=$1
    shift
    e2e_activate "$win"
    xdotool key "$@"
}

# Prints the text on the clipboard (the CLIPBOARD selection) byte for byte, a line end included, or
# nothing when no one offers one.
e2e_clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }

# e2e_clipboard_is TEXT: true when the clipboard holds exactly TEXT, without even a line end after it.
e2e_clipboard_is()
{
    local text
    text=$(e2e_clipboard && printf x)
    [[ "${text%x}" == "$1" ]]
}

# --- screenshots -----------------------------------------------------------------------------------

E2E_SHOTS=0

# e2e_shot WIN: takes a screenshot of the window's client area; sets SHOT to the file.
e2e_shot()
{
    E2E_SHOTS=$((E2E_SHOTS + 1))
    SHOT="$E2E_DIR/shot-$E2E_SHOTS.png"
    timeout 30 import -window "$1" "$SHOT" 2>/dev/null
}

# e2e_pixel FILE X Y: prints the colour of one pixel as RRGGBB (upper case).
e2e_pixel()
{
    local hex
    hex=$(convert "$1" -format "%[hex:p{$2,$3}]" info:)
    printf '%s\n' "${hex:0:6}" | tr 'a-f' 'A-F'
}

# e2e_runs FILE Y X0 X1 BACKGROUND MINLEN: prints "start end RRGGBB" for each run of one colour other
# than BACKGROUND, at least MINLEN pixels long, on row Y between X0 and X1.
e2e_runs()
{
    local file=$1 y=$2 x0=$3 x1=$4 bg=$5 min=$6
    convert "$file" -crop "$((x1 - x0 + 1))x1+$x0+$y" +repage -depth 8 txt:- | awk -v x0="$x0" -v bg="$bg" -v min="$min" '
        NR == 1 { next }
        {
            split($1, at, /[,:]/); x = at[1] + x0; c = toupper(substr($3, 2, 6))
            if (c != cur) { flush(); cur = c; start = x }
            last = x
        }
        END { flush() }
        function flush() { if (cur != "" && cur != bg && last - start + 1 >= min) print start, last, cur }'
}

# e2e_count_colour FILE X Y W H RRGGBB: prints how many pixels of that colour the rectangle holds.
e2e_count_colour()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- |
        awk -v c="#$6" 'NR > 1 && toupper(substr($3, 1, 7)) == c { n++ } END { print n + 0 }'
}

# e2e_region_signature FILE X Y W H: a hash of the rectangle's pixels, to tell whether it changed.
e2e_region_signature() { convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format '%#' info:; }

# --- Huebox's window -------------------------------------------------------------------------------
# Places below follow the main window's description: under the menu bar the heading panel (50 pixels),
# then the sample strip (46 pixels) whose colour sample viewer sits at 2,2 (135 x 26), then the palette
# viewer; at the bottom the footer (32 pixels) and above it the recent-colours panel (34 pixels) whose
# row viewer sits at 56,16 (170 x 14).

# e2e_huebox_window PID: waits for the main window of that copy and sets WIN; fails the scenario if
# none appears.
e2e_huebox_window()
{
    WIN=$(e2e_find_window "$1" "$HUEBOX_CAPTION") || e2e_die "no window '$HUEBOX_CAPTION' for pid $1 (stderr: $(head -c 2000 "$HUEBOX_ERR"))"
    e2e_geometry "$WIN"
    MENU_H=$((WIN_H - HUEBOX_CLIENT_HEIGHT))
    e2e_log "window $WIN at $WIN_X,$WIN_Y size ${WIN_W}x${WIN_H}"
}

# Window-relative places, valid after e2e_huebox_window.
e2e_sample_x() { echo 24; }                        # middle of the sample's colour cell
e2e_sample_y() { echo $((MENU_H + 50 + 2 + 12)); }
e2e_row_y() { echo $((WIN_H - 32 - 34 + 16 + 7)); } # middle of the recent-colours row

# e2e_sample_colour FILE: the colour of the sample's colour cell.
e2e_sample_colour() { e2e_pixel "$1" "$(e2e_sample_x)" "$(e2e_sample_y)"; }

# e2e_code_label_signature FILE: a hash of the area where the code label shows the code as text.
e2e_code_label_signature() { e2e_region_signature "$1" 140 $((MENU_H + 52)) $((WIN_W - 142)) 17; }

# e2e_code_label_blank FILE: true when the code label shows no text (one colour throughout).
e2e_code_label_blank()
{
    local colours
    colours=$(convert "$1" -crop "$((WIN_W - 142))x17+140+$((MENU_H + 52))" +repage -format '%k' info:)
    [[ "$colours" == 1 ]]
}

# e2e_recent_row FILE: prints the swatches of the recent row, left to right, as "centre-x RRGGBB".
e2e_recent_row()
{
    local y bg
    y=$(e2e_row_y)
    bg=$(e2e_pixel "$1" 4 "$y")
    e2e_runs "$1" "$y" 2 $((WIN_W - 3)) "$bg" 5 | awk '{ print int(($1 + $2) / 2), $3 }'
}

# e2e_recent_colours FILE: the row's colours only, space-separated, left to right.
e2e_recent_colours() { e2e_recent_row "$1" | awk '{ printf "%s%s", sep, $2; sep = " " } END { print "" }'; }

# e2e_palette_origin FILE: finds the palette image in a window screenshot by its black grid around the
# white first cell, and sets PAL_X PAL_Y to the window-relative place of the image's top-left pixel.
e2e_palette_origin()
{
    local found
    found=$(convert "$1" -depth 8 txt:- | awk '
        NR > 1 { split($1, at, /[,:]/); p[at[1] "," at[2]] = toupper(substr($3, 2, 6)) }
        function q(x, y) { return p[x "," y] }
        END {
            for (k in p) {
                if (p[k] != "000000") continue
                split(k, at, ","); x = at[1] + 0; y = at[2] + 0
                # (x, y) is the grid corner at image pixel (1, 1): black lines right and below it,
                # cell 0 (white) inside, cell 1 (#FFFFCC) to the right, cell 16 (#FF9933) below.
                if (q(x + 1, y) == "000000" && q(x, y + 1) == "000000" &&
                    q(x + 1, y + 1) == "FFFFFF" && q(x + 11, y + 11) == "FFFFFF" &&
                    q(x + 12, y + 1) == "000000" && q(x + 13, y + 1) == "FFFFCC" &&
                    q(x + 1, y + 12) == "000000" && q(x + 1, y + 13) == "FF9933") {
                    print x - 1, y - 1; exit
                }
            }
        }')
    [[ -n "$found" ]] || return 1
    read -r PAL_X PAL_Y <<<"$found"
}

# e2e_wait_palette WIN: waits until the palette is drawn and sets PAL_X PAL_Y; the window has its final
# place and size by then, so its geometry and MENU_H are read again.
e2e_wait_palette()
{
    e2e_wait_until "$E2E_TIMEOUT" e2e_palette_drawn "$1" || e2e_die "the palette image never appeared in the window"
    e2e_geometry "$1"
    MENU_H=$((WIN_H - HUEBOX_CLIENT_HEIGHT))
    e2e_log "palette image at $PAL_X,$PAL_Y in the window"
}
e2e_palette_drawn() { e2e_shot "$1" && e2e_palette_origin "$SHOT"; }

# The web-safe colour of palette cell K (0..215): red slowest, blue fastest, from FF down to 00.
e2e_cell_code()
{
    local v=(FF CC 99 66 33 00) k=$1
    printf '#%s%s%s\n' "${v[k / 36]}" "${v[(k / 6) % 6]}" "${v[k % 6]}"
}

# e2e_cell_point K [DX DY]: sets PX PY to the window-relative point of palette cell K (its middle, or
# DX,DY into the 11 x 11 cell); needs PAL_X PAL_Y.
e2e_cell_point()
{
    local k=$1 dx=${2:-5} dy=${3:-5}
    PX=$((PAL_X + 2 + 12 * (k % 16) + dx))
    PY=$((PAL_Y + 2 + 12 * (k / 16) + dy))
}

e2e_hover_cell() { e2e_cell_point "$2" && e2e_move_pointer "$1" "$PX" "$PY"; }
e2e_click_cell() { e2e_cell_point "$2" && e2e_click "$1" "$PX" "$PY"; }

# e2e_wait_sample WIN RRGGBB: waits until the sample cell shows that colour.
e2e_wait_sample() { e2e_wait_until "$E2E_TIMEOUT" e2e_sample_is "$1" "$2"; }
e2e_sample_is() { e2e_shot "$1" && [[ "$(e2e_sample_colour "$SHOT")" == "$2" ]]; }

# e2e_wait_row WIN "RRGGBB ...": waits until the recent row shows those colours, left to right.
e2e_wait_row() { e2e_wait_until "$E2E_TIMEOUT" e2e_row_is "$1" "$2"; }
e2e_row_is() { e2e_shot "$1" && [[ "$(e2e_recent_colours "$SHOT")" == "$2" ]]; }

# The twelve colours the recent list starts with, as the program writes them.
HUEBOX_DEFAULT_CODES=('#ff0000' '#ff00FF' '#0000CC' '#009900' '#FFFF00' '#FF9933'
                      '#990000' '#CC00CC' '#66FF00' '#66FFFF' '#6600FF' '#000000')

# e2e_pixels_of CODE...: the screen colours of codes (no "#", upper case), space-separated.
e2e_pixels_of() { printf '%s\n' "$@" | tr -d '#' | tr 'a-f' 'A-F' | paste -sd ' '; }

# e2e_recent_file_is FILE CODE...: true when the file holds exactly these lines, each ended by CR LF.
e2e_recent_file_is()
{
    local expected
    expected=$(printf '%s\r\n' "${@:2}" | od -An -c)
    [[ -f "$1" && "$(od -An -c "$1")" == "$expected" ]]
}
