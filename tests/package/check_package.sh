#!/usr/bin/env bash
# The Debian package as a user gets it: builds the source package and the binary package with
# dpkg-buildpackage from a copy of the source tree (so the tree itself stays clean), checks both with
# lintian (no error, no warning), looks at what
# it holds and what it depends on, unpacks it into a scratch root (never onto this machine), and runs
# what was unpacked: the options of both programs, huebox-pack through pipes, and huebox itself once
# under Xvfb until its window shows the palette.
#   check_package.sh SOURCE_DIR WORK_DIR
# WORK_DIR is emptied and reused, so that a compiler cache sees the same paths from one run to the
# next. The build is a Release build without tests (DEB_BUILD_OPTIONS=nocheck): the tests run in the
# sanitizer build of the same run.
set -euo pipefail
source_dir=$(readlink -f "$1")
work=$2

for tool in dpkg-buildpackage dh lintian dpkg-deb fakeroot man; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is missing (scripts/deps test installs the packaging tools)"
        exit 77
    fi
done

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work/src"
work=$(readlink -f "$work")
# The files a clean clone would have, with the changes not yet committed; no build folders.
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e "$file" ]] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -C "$work/src" -xf -
else
    tar -C "$source_dir" --exclude-vcs --exclude='./build*' --exclude='./debian/build' -cf - . | tar -C "$work/src" -xf -
fi

version=$(cd "$work/src" && dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$work/huebox_${version}_${arch}.deb"

echo "building huebox_${version}.dsc and huebox_${version}_${arch}.deb in $work/src"
started=$SECONDS
if ! (cd "$work/src" && DEB_BUILD_OPTIONS="nocheck parallel=2" DEB_BUILD_PROFILES=nocheck \
        dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    echo "FAILED: dpkg-buildpackage (whole log: $work/build.log)" >&2
    exit 1
fi
echo "dpkg-buildpackage took $((SECONDS - started)) s"
[[ -f "$deb" ]] || { echo "FAILED: no $deb; built: $(ls "$work")" >&2; exit 1; }
dsc="$work/huebox_${version}.dsc"
[[ -f "$dsc" ]] || { echo "FAILED: no source package $dsc; built: $(ls "$work")" >&2; exit 1; }
# The source package holds the tree a clean clone has, and no build output.
source_files=$(dpkg-source --no-check -x "$dsc" "$work/unpacked-source" >/dev/null && cd "$work/unpacked-source" && find . -type f | sort)
grep -E '^\./(build[^/]*|debian/build|debian/huebox)/' <<<"$source_files" && fail "the source package holds build output (above)"
for file in ./CMakeLists.txt ./debian/rules ./debian/source/format ./debian/source/lintian-overrides; do
    grep -qxF "$file" <<<"$source_files" && pass "source package holds $file" || fail "no $file in the source package"
done

# Lintian on the source and binary packages (the .changes names both): errors and warnings fail;
# overrides live in debian/source/lintian-overrides (and debian/huebox.lintian-overrides, should the
# binary package ever need one), each with its reason.
started=$SECONDS
if lintian --fail-on error,warning --display-info "$work"/huebox_"${version}"_"${arch}".changes >"$work/lintian.log" 2>&1; then
    pass "lintian: no error or warning ($((SECONDS - started)) s)"
else
    fail "lintian:"$'\n'"$(cat "$work/lintian.log")"
fi
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports the lines above"
grep -E '^[IPXO]: ' "$work/lintian.log" | sed 's/^/lintian: /' || true

# What the package holds.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for file in /usr/bin/huebox /usr/bin/huebox-pack \
    /usr/share/applications/works.larkspur.Huebox.desktop \
    /usr/share/metainfo/works.larkspur.Huebox.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/works.larkspur.Huebox.png \
    /usr/share/icons/hicolor/256x256/apps/works.larkspur.Huebox.png \
    /usr/share/icons/hicolor/48x48/apps/works.larkspur.Huebox.png \
    /usr/share/icons/hicolor/scalable/apps/works.larkspur.Huebox.svg \
    /usr/share/man/man1/huebox.1.gz /usr/share/man/man1/huebox-pack.1.gz \
    /usr/share/doc/huebox/copyright /usr/share/doc/huebox/changelog.gz; do
    grep -qx -- "$file" <<<"$contents" && pass "holds $file" || fail "no $file in the package"
done
# The dependencies come from the libraries the programs link (dh_shlibdeps).
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    grep -qxF "$library" <<<"$depended" && pass "depends on $library" || fail "Depends lacks $library: $depends"
done

# Unpacked into a scratch root, as dpkg would install it.
root="$work/root"
dpkg -x "$deb" "$root"
huebox="$root/usr/bin/huebox"
pack="$root/usr/bin/huebox-pack"

# The options need no display and touch no file: an empty home stays empty.
home="$work/home"
mkdir -p "$home"
run_plain() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DOCUMENTS_DIR="$home/Documents" "$@"; }
out=$(run_plain "$huebox" --version) && [[ "$out" == "huebox $upstream" ]] &&
    pass "huebox --version: $out" || fail "huebox --version printed '$out', expected 'huebox $upstream'"
out=$(run_plain "$pack" --version) && [[ "$out" == "huebox-pack $upstream" ]] &&
    pass "huebox-pack --version: $out" || fail "huebox-pack --version printed '$out'"
run_plain "$huebox" --help | grep -q '^Usage: huebox' && pass "huebox --help" || fail "huebox --help"
run_plain "$pack" --help | grep -q '^Usage: huebox-pack' && pass "huebox-pack --help" || fail "huebox-pack --help"
[[ -z "$(ls -A "$home")" ]] && pass "the options left the home empty" || fail "the options wrote into the home: $(ls -A "$home")"

# huebox-pack through pipes: the program file itself and back, byte for byte.
cat "$huebox" | "$pack" compress - - | "$pack" decompress - "$work/roundtrip" &&
    cmp -s "$huebox" "$work/roundtrip" && pass "huebox-pack round trip through pipes" ||
    fail "huebox-pack through pipes did not give the input back"

# The manual pages render without a warning.
for page in huebox huebox-pack; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] && pass "man $page renders cleanly" || fail "man $page: $warnings"
done

((failures == 0)) || { echo "$failures failure(s) before the program was started" >&2; exit 1; }

# The unpacked program, started once under Xvfb with openbox, until its window shows the palette;
# Escape in the palette then ends it cleanly.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
E2E_SCENARIO=package
e2e_begin "$huebox"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
e2e_pass "the installed program shows its window with the palette"
e2e_move_pointer "$WIN" "$PAL_X" "$PAL_Y"
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape"
e2e_finish
