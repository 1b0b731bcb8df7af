#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: the program, its
# desktop entry and AppStream metainfo (each validated by the freedesktop tools), and the icon in the
# hicolor theme, the 32 x 32 image among its sizes, and the manual pages.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/huebox-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

[[ -x "$prefix/bin/huebox" ]] || fail "no bin/huebox"
entry="$prefix/share/applications/works.larkspur.Huebox.desktop"
metainfo="$prefix/share/metainfo/works.larkspur.Huebox.metainfo.xml"
[[ -f "$entry" ]] || fail "no desktop entry"
[[ -f "$metainfo" ]] || fail "no metainfo"
# desktop-file-validate reports hints on standard output too; any line at all is a finding.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null 2>&1 ||
    fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
grep -qx 'Exec=huebox' "$entry" || fail "the entry does not start huebox: $(grep '^Exec' "$entry")"
grep -qx 'Icon=works.larkspur.Huebox' "$entry" || fail "the entry names another icon: $(grep '^Icon' "$entry")"
icon32="$prefix/share/icons/hicolor/32x32/apps/works.larkspur.Huebox.png"
[[ -f "$icon32" ]] || fail "no 32x32 icon"
[[ -f "$icon32" && "$(identify -format '%wx%h' "$icon32")" == 32x32 ]] || fail "the 32x32 icon is not 32 x 32"
ls "$prefix"/share/icons/hicolor/*/apps/works.larkspur.Huebox.* | grep -qv '/32x32/' || fail "no larger rendering of the icon"
# The manual pages, which man renders without a warning.
for page in huebox huebox-pack; do
    file="$prefix/share/man/man1/$page.1"
    if [[ -f "$file" ]]; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) || true
        [[ -z "$warnings" ]] || fail "man $page: $warnings"
    else
        fail "no share/man/man1/$page.1"
    fi
done
((failures == 0)) || exit 1
echo "installed and validated: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
