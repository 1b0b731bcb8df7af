# shellcheck shell=bash
# Helpers for the fault scenarios: the end-to-end helpers, plus a copy of the program of the
# scenario's own (the branding file lives beside the program file), running the program as an
# ordinary user when the tests run as root (so that unreadable files and read-only folders are what
# they are for a user), error boxes, and file fingerprints.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The user that plays the program's user when the tests run as root.
FAULTS_USER=65534
# CTest's code for a scenario that cannot run here.
FAULTS_SKIP=77

# faults_begin HUEBOX: desktop, a fresh home with the data folder made, and the program copied into
# the scenario's folder; sets BIN_DIR, RECENT_FILE, PLACEMENT_FILE and BRANDING_FILE.
faults_begin()
{
    e2e_begin "$1"
    FAULTS_BOXES_SEEN=0
    BIN_DIR="$E2E_DIR/bin"
    mkdir -p "$BIN_DIR"
    cp "$HUEBOX" "$BIN_DIR/huebox"
    HUEBOX="$BIN_DIR/huebox"
    e2e_start_desktop
    e2e_new_home home
    mkdir -p "$DATA_FOLDER"
    RECENT_FILE="$DATA_FOLDER/edLstCol.Dat"
    PLACEMENT_FILE="$DATA_FOLDER/huebox.pos"
    BRANDING_FILE="$BIN_DIR/ed~.dlx"
    if ((EUID == 0)); then
        HUEBOX_RUN_AS=$FAULTS_USER
        chmod 755 "$E2E_DIR"
    fi
}

# The path of one of the program's stored files, by its short name: recent, placement or branding.
faults_stored_file()
{
    case $1 in
        recent) echo "$RECENT_FILE" ;;
        placement) echo "$PLACEMENT_FILE" ;;
        branding) echo "$BRANDING_FILE" ;;
        *) e2e_die "unknown file '$1'" ;;
    esac
}

# Hands the home and the program's folder to the user the program runs as (after the scenario has
# put its files in place).
faults_hand_over()
{
    if [[ -n "${HUEBOX_RUN_AS:-}" ]]; then
        chown -R "$HUEBOX_RUN_AS:$HUEBOX_RUN_AS" "$HUEBOX_HOME" "$BIN_DIR"
    fi
}

# Starts the program; error boxes are counted per run.
faults_start()
{
    e2e_start_huebox
    FAULTS_BOXES_SEEN=0
}

# Starts the program and waits for its window with the palette drawn.
faults_open()
{
    faults_start
    e2e_huebox_window "$HUEBOX_PID"
    e2e_wait_palette "$WIN"
}

# faults_fingerprint PATH: what a path holds, to see afterwards that it was not touched.
faults_fingerprint()
{
    if [[ -d "$1" ]]; then
        printf 'directory %s\n' "$(ls -A "$1" | wc -l)"
    elif [[ -e "$1" ]]; then
        printf '%s %s\n' "$(stat -c '%s %a' "$1")" "$(sha256sum <"$1" | cut -d' ' -f1)"
    else
        echo missing
    fi
}

faults_error_box() { xdotool search --all --onlyvisible --pid "$HUEBOX_PID" --name '^huebox$' 2>/dev/null | head -n 1; }
faults_box_open() { [[ -n "$(faults_error_box)" ]]; }
# The Nth error the run has logged, without its "huebox: " prefix.
faults_nth_error() { grep '^huebox: ' "$HUEBOX_ERR" | sed -n "${1}p" | sed 's/^huebox: //'; }
faults_nth_error_is() { [[ "$(faults_nth_error "$1")" == "$2" ]]; }
faults_nth_error_like() { [[ "$(faults_nth_error "$1")" =~ $2 ]]; }
faults_window_gone() { [[ "$(xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}')" != IsViewable ]]; }
# How many error boxes of the current run have been seen through faults_expect_box.
FAULTS_BOXES_SEEN=0

# faults_expect_box TEXT: waits for the program's next error box, which must carry that message (the
# program logs each one on standard error as it shows it), and closes it with Enter.
faults_expect_box() { faults_expect_box_by faults_nth_error_is "$1"; }
# faults_expect_box_like REGEX: the same for a message that matches the extended regular expression.
faults_expect_box_like() { faults_expect_box_by faults_nth_error_like "$1"; }

faults_expect_box_by()
{
    local test=$1 box n=$((FAULTS_BOXES_SEEN + 1))
    shift
    if ! e2e_wait_until "$E2E_TIMEOUT" "$test" "$n" "$1"; then
        e2e_fail "error box $n: expected '$1', logged: '$(faults_nth_error "$n")'"
        return 0
    fi
    FAULTS_BOXES_SEEN=$n
    e2e_wait_until "$E2E_TIMEOUT" faults_box_open || e2e_die "the error '$1' was logged but no box is shown"
    box=$(faults_error_box)
    e2e_key "$box" Return
    e2e_wait_until "$E2E_TIMEOUT" faults_window_gone "$box" || e2e_die "the error box '$1' did not close"
    e2e_pass "error box: $(faults_nth_error "$n")"
}

# faults_errors_logged: how many error boxes the run has shown so far.
faults_errors_logged() { grep -c '^huebox: ' "$HUEBOX_ERR" || true; }

# faults_pick K: clicks palette cell K and checks the clipboard.
faults_pick()
{
    local code
    code=$(e2e_cell_code "$1")
    # After an error box the window is active again only once the box's modal loop has ended; a
    # click before then would be swallowed.
    e2e_activate "$WIN"
    sleep 0.3
    e2e_click_cell "$WIN" "$1"
    if e2e_wait_until "$E2E_TIMEOUT" e2e_clipboard_is "$code"; then
        e2e_pass "picking still copies $code"
    else
        e2e_fail "picking $code copied '$(e2e_clipboard)'"
    fi
}

# faults_close: closes the main window by its Close command; any error boxes the close shows are
# left to the caller, who passes their messages.
faults_close()
{
    local message
    e2e_key "$WIN" alt+c
    for message in "$@"; do
        faults_expect_box "$message"
    done
    e2e_expect_exit "$HUEBOX_PID" 0 "close"
    e2e_check_sanitizers "$HUEBOX_ERR"
}

# 4 KiB holding every byte value sixteen times, line ends and NULs among them.
faults_binary()
{
    local i j
    for ((j = 0; j < 16; j++)); do
        for ((i = 0; i < 256; i++)); do
            # shellcheck disable=SC2059 # the format is the byte
            printf "\\x$(printf %02x "$i")"
        done
    done
}

# --- full disks ------------------------------------------------------------------------------------

FAULTS_MOUNTS=()

# faults_small_disk DIR SIZE: mounts a tmpfs of that size on DIR (needs root; skips the scenario
# otherwise). It is unmounted when the scenario ends.
faults_small_disk()
{
    if ((EUID != 0)); then
        e2e_log "skipped: mounting a small file system needs root"
        exit "$FAULTS_SKIP"
    fi
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2,mode=755" huebox-faults "$1" || { e2e_log "skipped: cannot mount a tmpfs"; exit "$FAULTS_SKIP"; }
    FAULTS_MOUNTS+=("$1")
}

# faults_fill DIR: fills the file system of DIR to the last byte.
faults_fill()
{
    dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true
    head -c 100000 /dev/zero >"$1/filler-tail" 2>/dev/null || true
}
faults_unfill() { rm -f "$1/filler" "$1/filler-tail"; }

e2e_cleanup_hook()
{
    local dir
    for dir in "${FAULTS_MOUNTS[@]+"${FAULTS_MOUNTS[@]}"}"; do
        umount "$dir" 2>/dev/null || umount -l "$dir" 2>/dev/null || true
    done
}
