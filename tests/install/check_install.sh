#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: the program, its
# desktop entry and AppStream metainfo (each validated by the freedesktop tools, the metainfo with a
# screenshot and release notes), and the icon in the hicolor theme (32 and 48 pixels among its sizes,
# and scalable), and the manual pages.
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
# 48 x 48, the size most launchers ask for, and the scalable icon for every other size.
icon48="$prefix/share/icons/hicolor/48x48/apps/works.larkspur.Huebox.png"
[[ -f "$icon48" && "$(identify -format '%wx%h' "$icon48")" == 48x48 ]] || fail "no 48 x 48 icon"
svg="$prefix/share/icons/hicolor/scalable/apps/works.larkspur.Huebox.svg"
if [[ -f "$svg" ]]; then
    # Well-formed XML whose root is an SVG square (the unit test checks the drawing itself).
    python3 -c 'import sys, xml.etree.ElementTree as ET; root = ET.parse(sys.argv[1]).getroot(); sys.exit(root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("viewBox") != "0 0 32 32")' "$svg" ||
        fail "the scalable icon is not an SVG of 32 x 32 units"
else
    fail "no scalable icon"
fi
# The launcher shows start-up feedback, and the menu files it where the package's section does.
grep -qx 'StartupNotify=true' "$entry" || fail "the entry asks for no start-up notification"
grep -qx 'Categories=Graphics;' "$entry" || fail "the entry is not in Graphics: $(grep '^Categories' "$entry")"
# What a software centre shows: a screenshot and the notes of the release the program carries.
version=$("$prefix/bin/huebox-pack" --version | awk '{print $2}')
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"
awk -v start="<release version=\"$version\"" 'index($0, start) {found = 1} found && index($0, "<description>") {ok = 1} index($0, "</release>") {found = 0} END {exit !ok}' "$metainfo" ||
    fail "the metainfo has no notes for release $version"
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
