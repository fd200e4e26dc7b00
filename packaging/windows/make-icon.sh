#!/bin/sh
# Renders the program's icon into one Windows .ico holding the sizes Explorer,
# the Start menu and the taskbar pick from (16, 32, 48 and 256 pixels), for
# tovanel.exe, the installer and the file type:
#   make-icon.sh SVG OUT_ICO
# Each size is drawn from the SVG itself, not scaled down from a large picture,
# so the small ones stay sharp.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: make-icon.sh SVG OUT_ICO" >&2
    exit 2
fi
svg=$1
ico=$2
[ -f "$svg" ] || {
    echo "make-icon.sh: $svg does not exist" >&2
    exit 1
}
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || {
        echo "make-icon.sh: $tool is missing (packages librsvg2-bin, imagemagick)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" -o "$tmp/$size.png" "$svg"
done
# The pictures keep their transparency. Written beside the target first, so a
# failed run leaves no half-written icon that make would take as up to date.
convert "$tmp/16.png" "$tmp/32.png" "$tmp/48.png" "$tmp/256.png" "$tmp/icon.ico"
cp "$tmp/icon.ico" "$ico.tmp"
mv -f "$ico.tmp" "$ico"
