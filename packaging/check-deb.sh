#!/usr/bin/env bash
# Checks a package made by scripts/package and runs its programs from an
# unpacked copy, as they run once installed (Qt from the system, no library
# path of our own, no display):
#   check-deb.sh tovanel_VERSION_ARCH.deb
set -uo pipefail
deb=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "tovanel_${version}_${arch}.deb" ] ||
    fail "$(basename "$deb") is not named tovanel_${version}_${arch}.deb"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "built for $arch"
depends=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps in the binaries (libqt6gui6 carries the xcb and
# offscreen platform plugins), plus the font the printed list is set in.
fields() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ .*//'; }
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core qt6-translations-l10n; do
    fields "$depends" | grep -qxF "$dependency" || fail "Depends lacks $dependency: $depends"
done
fields "$depends" | grep -qxF qt6-qpa-plugins && fail "Depends names qt6-qpa-plugins, which no program needs: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
fields "$recommends" | grep -qxF qt6-wayland || fail "Recommends lacks qt6-wayland: $recommends"
fields "$recommends" | grep -qxF dtv-scan-tables || fail "Recommends lacks dtv-scan-tables: $recommends"
grep -q "dialout" <<<"$(dpkg-deb -f "$deb" Description)" || fail "the description does not mention the dialout group"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for program in tovanel tovanel-cli tovanel-emulator; do
    exe=$root/usr/bin/$program
    if [ ! -x "$exe" ]; then
        fail "the package holds no /usr/bin/$program"
        continue
    fi
    if readelf -d "$exe" | grep -qE 'R(UN)?PATH'; then
        fail "$program carries a library path: $(readelf -d "$exe" | grep -E 'R(UN)?PATH')"
    fi
    out=$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --version 2>&1)
    [ "$out" = "$program $version" ] || fail "$program --version says '$out', the package $version"
    echo "$out"
done
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.tovanel.metainfo.xml" ||
    fail "the metainfo's release is not $version"
for f in usr/share/applications/tovanel.desktop usr/share/mime/packages/org.example.tovanel.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.tovanel.svg usr/share/man/man1/tovanel.1.gz \
    usr/share/man/man1/tovanel-cli.1.gz usr/share/man/man1/tovanel-emulator.1.gz; do
    [ -f "$root/$f" ] || fail "the package holds no /$f"
done

# The licence, in Debian's machine-readable format: the whole program is
# GPL-3.0-or-later, and the text is the one Debian ships.
copyright=$root/usr/share/doc/tovanel/copyright
if [ -f "$copyright" ]; then
    head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    awk -v RS= '/(^|\n)Files: \*(\n|$)/' "$copyright" | grep -qx 'License: GPL-3.0-or-later' ||
        fail "the copyright file's Files: * paragraph does not state License: GPL-3.0-or-later"
    grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
        fail "the copyright file does not point to /usr/share/common-licenses/GPL-3"
    grep -qF '@PROJECT_HOMEPAGE_URL@' "$copyright" && fail "the copyright file's Source was not filled in"
else
    fail "the package holds no /usr/share/doc/tovanel/copyright"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) of $deb failed" >&2
    exit 1
fi
echo "$(basename "$deb"): all checks passed"
