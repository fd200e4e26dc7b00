#!/usr/bin/env bash
# Installs a build into a throwaway root and checks what a desktop user gets:
#   check-install.sh BUILD_DIR SOURCE_DIR VERSION [SAMPLE.std]
# The desktop entry and the metainfo validate, the file type names the magic
# and is opened by the editor, the icons have their sizes, every manual page
# renders and covers every command and option the programs offer, and every
# place that states the version states the same one.
set -uo pipefail
build=$1
source=$2
version=$3
sample=${4:-}

app_id=org.example.tovanel
mime_type=application/x-tovanel-std
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root/install.log" 2>&1; then
    cat "$root/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi
usr=$root/usr
share=$usr/share

# --- the programs and their version, without a display --------------------
for program in tovanel tovanel-cli tovanel-emulator; do
    exe=$usr/bin/$program
    if [ ! -x "$exe" ]; then
        fail "$program is not installed"
        continue
    fi
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --version 2>&1)
    [ "$out" = "$program $version" ] || fail "$program --version says '$out', not '$program $version'"
done

# --- desktop entry ----------------------------------------------------------
# The desktop file's name is the window class, so window lists match the two.
desktop_id=tovanel.desktop
desktop=$share/applications/$desktop_id
if [ -f "$desktop" ]; then
    report=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    [ -n "$report" ] && echo "$report"
    if [ $status -ne 0 ] || grep -qE ': (error|warning):' <<<"$report"; then
        fail "desktop-file-validate: $report"
    fi
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$usr/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', which is not installed"
    grep -q "^Exec=.* %[fFuU]" "$desktop" || fail "the desktop entry passes no file to the editor"
    grep -qx "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not open $mime_type"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for key in Name Comment; do
        grep -q "^$key=" "$desktop" || fail "the desktop entry has no English $key"
        grep -q "^$key\[tr\]=" "$desktop" || fail "the desktop entry has no Turkish $key"
    done
else
    fail "no desktop entry at ${desktop#"$root"}"
    icon=$app_id
fi

# --- icons --------------------------------------------------------------------
png_size() { # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ -f "$png" ]; then
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "${png#"$root"} is $(png_size "$png")"
    else
        fail "no ${size}x${size} icon"
    fi
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null || fail "no scalable icon"

# --- AppStream metainfo -------------------------------------------------------
metainfo=$share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
    grep -q "<launchable type=\"desktop-id\">$desktop_id</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $desktop_id"
    grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "the metainfo does not name $mime_type"
    shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>.*/\([^/<]*\)</image>|\1|')
    [ -n "$shots" ] || fail "the metainfo shows no screenshots"
    for shot in $shots; do
        [ -f "$source/docs/$shot" ] || fail "the metainfo shows $shot, which docs/ does not hold"
    done
else
    fail "no metainfo at ${metainfo#"$root"}"
fi

# --- the file type and its association -------------------------------------------
mimexml=$share/mime/packages/$app_id.xml
if [ -f "$mimexml" ]; then
    grep -q "<mime-type type=\"$mime_type\">" "$mimexml" || fail "the MIME XML does not define $mime_type"
    grep -q '<match type="string" offset="0" value="KorSatFile"/>' "$mimexml" ||
        fail "the MIME XML does not name the magic at offset 0"
    grep -q '<glob pattern="\*.std"/>' "$mimexml" || fail "the MIME XML has no *.std glob"

    # What a desktop makes of it: the shared database built from the XML, the
    # menu entries' cache, and xdg-mime asked as a file manager would ask.
    update-mime-database "$share/mime" >"$root/update.log" 2>&1 || fail "update-mime-database: $(cat "$root/update.log")"
    update-desktop-database "$share/applications" >"$root/update.log" 2>&1 ||
        fail "update-desktop-database: $(cat "$root/update.log")"
    files=$root/files
    mkdir -p "$files" "$root/home" "$root/config"
    if [ -n "$sample" ] && [ -f "$sample" ]; then
        cp "$sample" "$files/list.std"
    else
        printf 'KorSatFile\146\000' >"$files/list.std"
    fi
    # Another format uses the same extension; only the magic tells them apart.
    printf 'PK\003\004mimetypeapplication/vnd.sun.xml.draw.template' >"$files/drawing.std"
    xdg() {
        env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
            XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
            XDG_CONFIG_DIRS="$root/config" xdg-mime "$@"
    }
    type=$(xdg query filetype "$files/list.std")
    [ "$type" = "$mime_type" ] || fail "xdg-mime takes list.std for '$type'"
    type=$(xdg query filetype "$files/drawing.std")
    [ "$type" != "$mime_type" ] || fail "xdg-mime takes any *.std for $mime_type, whatever its content"
    handler=$(xdg query default "$mime_type")
    [ "$handler" = "$desktop_id" ] || fail "xdg-mime opens $mime_type with '$handler'"
else
    fail "no MIME XML at ${mimexml#"$root"}"
fi

# --- manual pages -------------------------------------------------------------------
man_source() { zcat "$share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
for program in tovanel tovanel-cli tovanel-emulator; do
    page=$share/man/man1/$program.1.gz
    if [ ! -f "$page" ]; then
        fail "no manual page for $program"
        continue
    fi
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$root/man.err")
    if [ -s "$root/man.err" ]; then
        fail "man -l $program: $(cat "$root/man.err")"
    fi
    grep -q "^NAME" <<<"$text" || fail "man -l $program shows no NAME section"
    grep -q "Tovanel $version" <<<"$text" || fail "the manual page of $program does not say version $version"
done

cli=$usr/bin/tovanel-cli
if [ -x "$cli" ] && [ -f "$share/man/man1/tovanel-cli.1.gz" ]; then
    cli_page=$(man_source tovanel-cli)
    commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p')
    [ -n "$commands" ] || fail "tovanel-cli --help lists no commands"
    for command in $commands; do
        grep -qE "^\.SS $command( |$)" <<<"$cli_page" || fail "man tovanel-cli has no section for '$command'"
        for option in $("$cli" "$command" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
            [ "$option" = "--help" ] && continue
            grep -qF -- "$option" <<<"$cli_page" || fail "man tovanel-cli does not mention $command $option"
        done
    done
fi
emulator=$usr/bin/tovanel-emulator
if [ -x "$emulator" ] && [ -f "$share/man/man1/tovanel-emulator.1.gz" ]; then
    emulator_page=$(man_source tovanel-emulator)
    for option in $("$emulator" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
        grep -qF -- "$option" <<<"$emulator_page" || fail "man tovanel-emulator does not mention $option"
    done
fi

# --- translations, once the project has them ------------------------------------------
if [ -d "$source/translations" ]; then
    [ -n "$(find "$usr" -name '*.qm' -print -quit)" ] || fail "translations/ exists but no .qm file is installed"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree of Tovanel $version: all checks passed"
