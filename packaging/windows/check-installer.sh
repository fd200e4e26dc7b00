#!/usr/bin/env bash
# Runs the Windows installer silently in a fresh Wine prefix, then the
# uninstaller as "Apps and features" starts it, and checks what each leaves:
#   check-installer.sh SETUP_EXE [STAGE_DIR]
# With STAGE_DIR (the folder make-installer.sh packed), the program's folder
# must hold exactly its files, byte for byte; without it, the programs and
# the licence. Prints ok:/FAIL: lines; exits non-zero on any failure.
set -uo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ ! -f "$1" ]; then
    echo "usage: check-installer.sh SETUP_EXE [STAGE_DIR]" >&2
    exit 2
fi
setup=$(realpath "$1")
stage=
if [ $# -eq 2 ]; then
    [ -d "$2" ] || {
        echo "check-installer.sh: $2 is not a folder" >&2
        exit 2
    }
    stage=$(realpath "$2")
fi
for tool in wine wineboot wineserver winepath strings timeout; do
    command -v "$tool" >/dev/null || {
        echo "check-installer.sh: $tool is missing" >&2
        exit 2
    }
done

failures=0
ok() { echo "ok: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: ok or FAIL by the command's status.
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}

tmp=$(mktemp -d)
# Wine links the profile's Documents and Desktop to $HOME: a home of its own
# keeps the user's real one out of it; and its server's folder goes in TMPDIR,
# left behind otherwise. No display: the installer is silent.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config TMPDIR=$tmp/tmp
export WINEPREFIX=$tmp/prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME" "$TMPDIR"
cleanup() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

if ! wineboot -i >"$tmp/wineboot.log" 2>&1 || ! wineserver -w; then
    cat "$tmp/wineboot.log" >&2
    echo "FAIL: wineboot could not make a prefix"
    exit 1
fi

winvar() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unixpath() { winepath -u "$1" 2>/dev/null; }
local_win=$(winvar LOCALAPPDATA)
profile_win=$(winvar USERPROFILE)
appdata_win=$(winvar APPDATA)
if [ -z "$local_win" ] || [ "$local_win" = "%LOCALAPPDATA%" ] || [ -z "$profile_win" ] || [ -z "$appdata_win" ]; then
    echo "FAIL: the prefix names no LOCALAPPDATA, USERPROFILE or APPDATA"
    exit 1
fi
default_win="$local_win\\Programs\\Tovanel"
shortcut=$(unixpath "$appdata_win\\Microsoft\\Windows\\Start Menu\\Programs\\Tovanel.lnk")
progid_key='HKCU\Software\Classes\Tovanel.SatelliteData'
type_key='HKCU\Software\Classes\.std'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovanel'
settings_key='HKCU\Software\tovanel\tovanel'

# A value's data, or failure when the key or the value is missing; NAME ""
# is the key's default value.
regval() {
    local out
    if [ -z "$2" ]; then
        out=$(wine reg query "$1" /ve 2>/dev/null) || return 1
    else
        out=$(wine reg query "$1" /v "$2" 2>/dev/null) || return 1
    fi
    out=$(tr -d '\r' <<<"$out" | grep -m1 -E '^    .*    REG_[A-Z_]+    ') || return 1
    out=$(sed -E 's/^    .*    REG_[A-Z_]+    //' <<<"$out")
    [ "$out" != "(value not set)" ] || return 1
    printf '%s\n' "$out"
}
regkey() { wine reg query "$1" >/dev/null 2>&1; }
no_regkey() { ! regkey "$1"; }
is() { [ "$1" = "$2" ]; }

# The files a package holds, relative to the program's folder.
package_files() {
    if [ -n "$stage" ]; then
        (cd "$stage" && find -L . -type f | sed 's|^\./||')
    else
        printf '%s\n' tovanel.exe tovanel-cli.exe tovanel-emulator.exe LICENSE.txt
    fi
    printf '%s\n' uninstall.exe tovanel.ico
}

# run WHAT COMMAND_LINE: the Windows command line as a prompt passes it on,
# unquoted (the installer takes /D= only so), run from a batch file, which
# waits for a window program to end; then everything it started, to the end
# (the uninstaller copies itself to a temporary folder, starts the copy and
# returns at once). One that waits for an answer, not being silent, is ended
# after two minutes.
run() {
    local what=$1 status
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$2" >"$tmp/run.cmd"
    timeout 120 wine cmd /c "$(winepath -w "$tmp/run.cmd")" >"$tmp/run.log" 2>&1
    status=$?
    if ! timeout 120 wineserver -w; then
        wineserver -k
        wineserver -w
        status=124
    fi
    if [ $status -eq 0 ]; then
        ok "$what"
    elif [ $status -eq 124 ]; then
        fail "$what: still running after two minutes"
    else
        fail "$what: exit status $status: $(cat "$tmp/run.log")"
    fi
}

# The whole installation in folder WIN (a Windows path).
check_installed() {
    local win=$1 dir
    dir=$(unixpath "$win")
    local missing=() differ=() extra=()
    while IFS= read -r rel; do
        if [ ! -f "$dir/$rel" ]; then
            missing+=("$rel")
        elif [ -n "$stage" ] && [ -f "$stage/$rel" ] && ! cmp -s "$stage/$rel" "$dir/$rel"; then
            differ+=("$rel")
        fi
    done < <(package_files)
    check "every file of the package is in $win" is "${missing[*]}" ""
    [ ${#missing[@]} -eq 0 ] || echo "  missing: ${missing[*]}"
    if [ -n "$stage" ]; then
        check "each is the staged file" is "${differ[*]}" ""
        [ ${#differ[@]} -eq 0 ] || echo "  differ: ${differ[*]}"
        while IFS= read -r rel; do
            grep -qxF "$rel" <(package_files) || extra+=("$rel")
        done < <(cd "$dir" 2>/dev/null && find . -type f | sed 's|^\./||')
        check "nothing else is in $win" is "${extra[*]}" ""
        [ ${#extra[@]} -eq 0 ] || echo "  extra: ${extra[*]}"
        local dirs_missing=()
        while IFS= read -r rel; do
            [ -d "$dir/$rel" ] || dirs_missing+=("$rel")
        done < <(cd "$stage" && find -L . -mindepth 1 -type d | sed 's|^\./||')
        check "every staged folder is there, empty ones too" is "${dirs_missing[*]}" ""
        [ ${#dirs_missing[@]} -eq 0 ] || echo "  missing: ${dirs_missing[*]}"
    fi

    check "the Start menu holds Tovanel.lnk" test -f "$shortcut"
    # The link keeps its target both as ANSI and as UTF-16 text.
    check "the shortcut starts $win\\tovanel.exe" \
        grep -qF "$win\\tovanel.exe" <(strings -a "$shortcut" 2>/dev/null; strings -a -el "$shortcut" 2>/dev/null)

    check ".std files are of type Tovanel.SatelliteData" is "$(regval "$type_key" "")" Tovanel.SatelliteData
    check "the type is described as a satellite data file" is "$(regval "$progid_key" "")" "Satellite data file"
    check "a double click opens the file in the editor" \
        is "$(regval "$progid_key\\shell\\open\\command" "")" "\"$win\\tovanel.exe\" \"%1\""
    local icon
    icon=$(regval "$progid_key\\DefaultIcon" "")
    check "the type's icon ($icon) is installed" test -f "$(unixpath "${icon%,*}")"

    check "Apps and features: DisplayName" is "$(regval "$uninstall_key" DisplayName)" Tovanel
    check "Apps and features: DisplayVersion" test -n "$(regval "$uninstall_key" DisplayVersion)"
    check "Apps and features: Publisher" is "$(regval "$uninstall_key" Publisher)" "The Tovanel developers"
    check "Apps and features: InstallLocation" is "$(regval "$uninstall_key" InstallLocation)" "$win"
    check "Apps and features: UninstallString" \
        is "$(regval "$uninstall_key" UninstallString)" "\"$win\\uninstall.exe\""
    check "Apps and features: QuietUninstallString" \
        is "$(regval "$uninstall_key" QuietUninstallString)" "\"$win\\uninstall.exe\" /S"
    icon=$(regval "$uninstall_key" DisplayIcon)
    check "Apps and features: DisplayIcon ($icon) is installed" test -f "$(unixpath "${icon%,*}")"
    check "Apps and features: NoModify" is "$(regval "$uninstall_key" NoModify)" 0x1
    check "Apps and features: NoRepair" is "$(regval "$uninstall_key" NoRepair)" 0x1
    # The size of what was installed, in KiB, give or take the uninstaller.
    local size bytes all
    size=$(($(regval "$uninstall_key" EstimatedSize || echo 0)))
    bytes=$(find "$dir" -type f ! -name uninstall.exe -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
    all=$(find "$dir" -type f -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
    check "Apps and features: EstimatedSize ${size} KiB is the folder's size" \
        test $((size * 1024)) -ge "$bytes" -a $((size * 1024)) -le $((all + 1024))
}

# No installation left in folder WIN (a Windows path) but the KEPT files,
# relative to it; without any, the folder itself is gone.
check_removed() {
    local win=$1 dir
    shift
    dir=$(unixpath "$win")
    local left=()
    if [ -d "$dir" ]; then
        while IFS= read -r rel; do
            local kept=0 k
            for k in "$@"; do [ "$rel" = "$k" ] && kept=1; done
            [ $kept -eq 1 ] || left+=("$rel")
        done < <(cd "$dir" && find . -mindepth 1 | sed 's|^\./||' | sort)
    fi
    check "the uninstaller left nothing of its own in $win" is "${left[*]}" ""
    [ ${#left[@]} -eq 0 ] || echo "  left: ${left[*]}"
    if [ $# -eq 0 ]; then
        check "the emptied folder $win is gone" test ! -e "$dir"
    else
        check "the folder stays for the user's files" test -d "$dir"
    fi
    check "the Start menu shortcut is gone" test ! -e "$shortcut"
    check "the Tovanel.SatelliteData type is gone" no_regkey "$progid_key"
    check "the Apps and features entry is gone" no_regkey "$uninstall_key"
}

check "the installer asks for no administrator rights" grep -qa 'level="asInvoker"' "$setup"

# --- a silent install into the default folder, and its uninstall ----------
setup_win=$(winepath -w "$setup")
run "the installer runs silently (/S)" "\"$setup_win\" /S"
check_installed "$default_win"

# The user's things: a backup, a list in the documents, the settings and a
# file of their own in the program's folder.
default_dir=$(unixpath "$default_win")
backup=$(unixpath "$local_win\\tovanel\\backups\\x.std")
list=$(unixpath "$profile_win\\Documents\\list.std")
mkdir -p "$(dirname "$backup")" "$(dirname "$list")"
echo backup >"$backup"
echo list >"$list"
echo notes >"$default_dir/my notes.txt"
wine reg add "$settings_key" /v language /d en /f >/dev/null 2>&1

# As "Apps and features" does it: the command the entry gives.
run "the entry's QuietUninstallString uninstalls" "$(regval "$uninstall_key" QuietUninstallString)"
check_removed "$default_win" "my notes.txt"
check "the .std type is gone" no_regkey "$type_key"
check "the user's backup stays" is "$(cat "$backup" 2>/dev/null)" backup
check "the user's list stays" is "$(cat "$list" 2>/dev/null)" list
check "the user's file in the program's folder stays" is "$(cat "$default_dir/my notes.txt" 2>/dev/null)" notes
check "the user's settings stay" is "$(regval "$settings_key" language)" en

# --- a folder of the user's choice (/D=), installed over, and another ------
# --- program that took .std since then ----------------------------------------
rm -rf "$default_dir"
chosen_win="$profile_win\\Apps\\Tovanel Test"
run "the installer installs into the folder /D= names" "\"$setup_win\" /S /D=$chosen_win"
check_installed "$chosen_win"
run "the installer runs again over that installation" "\"$setup_win\" /S"
check_installed "$chosen_win"
check "it stayed in the folder the user chose" test ! -e "$default_dir"
wine reg add "$type_key" /ve /d Other.Editor /f >/dev/null 2>&1
run "the entry's QuietUninstallString uninstalls again" "$(regval "$uninstall_key" QuietUninstallString)"
check_removed "$chosen_win"
check "another program's .std association stays" is "$(regval "$type_key" "")" Other.Editor

if [ $failures -ne 0 ]; then
    echo "$failures check(s) of $(basename "$setup") failed"
    exit 1
fi
echo "$(basename "$setup"): all checks passed"
