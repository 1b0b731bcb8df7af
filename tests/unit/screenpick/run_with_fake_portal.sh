#!/usr/bin/env bash
# Runs the portal tests on a private session bus, with the fake portal on it; ends both by their ids.
#   run_with_fake_portal.sh FAKE_PORTAL TEST_PROGRAM [ARGS...]
set -euo pipefail
# Without the bus tools there is no bus to test on (CTest reports 77 as skipped).
for tool in dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || { echo "no $tool (Debian: dbus-daemon, dbus-bin): skipped" >&2; exit 77; }
done
fake=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/huebox-portal.XXXXXX")
pids=()
cleanup()
{
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/address" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/address" ]] && break; sleep 0.1; done
[[ -s "$work/address" ]] || { echo "the private session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
"$fake" 0.8235 0.4118 0.1176 &
pids+=($!)
# Ready once it owns the portal's name.
for _ in $(seq 100); do
    dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
done
"$@"
