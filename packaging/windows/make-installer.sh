#!/usr/bin/env bash
# Makes the Windows installer from a folder that runs the editor as it stands
# (the programs, Qt's and MinGW's DLLs, the plugin folders, translations, the
# guide and the text files):
#   make-installer.sh STAGE_DIR VERSION OUT_EXE
# Everything in STAGE_DIR goes in, subfolders too. What the installer writes
# and what the uninstaller deletes are both listed here from that folder, so
# the uninstaller takes away exactly what was installed: files the user put
# in the program's folder later, the lists, the backups and the settings stay.
# Started with sh, it hands itself to bash, which the rest needs.
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
die() {
    echo "make-installer.sh: $*" >&2
    exit 1
}
if [ $# -ne 3 ]; then
    echo "usage: make-installer.sh STAGE_DIR VERSION OUT_EXE" >&2
    exit 2
fi
[ -d "$1" ] || die "$1 is not a folder"
stage=$(realpath "$1")
version=$2
out=$(realpath -m "$3")
command -v makensis >/dev/null || die "makensis is missing (package nsis)"

# The version file properties take four numbers; 0.1.0 is 0.1.0.0 there, and
# a suffix (0.2.0-rc1) is shown only as text.
[[ $version =~ ^([0-9]+(\.[0-9]+){0,3})([-+~][0-9A-Za-z.+~-]*)?$ ]] ||
    die "version '$version' does not start with up to four numbers"
IFS=. read -r -a parts <<<"${BASH_REMATCH[1]}"
while [ ${#parts[@]} -lt 4 ]; do parts+=(0); done
version4=$(
    IFS=.
    echo "${parts[*]}"
)

# What the script itself names, and what the installer adds beside the
# folder's files.
for f in tovanel.exe LICENSE.txt; do
    [ -f "$stage/$f" ] || die "$stage holds no $f"
done
for f in uninstall.exe tovanel.ico; do
    [ -e "$stage/$f" ] && die "$stage holds $f, which the installer writes itself"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# makensis runs in the temporary folder and reads the stage through a link
# there: the lists then hold no part of the stage's own path, which makensis
# might read as one of its names (${...}).
ln -s "$stage" "$tmp/stage"
sh "$here/make-icon.sh" "$here/../icons/tovanel.svg" "$tmp/tovanel.ico"

# A path in the program's folder as the installer expands it when it runs:
# backslashes, and $ doubled.
instpath() {
    local win=${1//\//\\}
    printf '$INSTDIR%s' "${win:+\\${win//\$/\$\$}}"
}
# Everything in the folder. A name that Windows cannot hold, or two that
# differ only in case (one file on Windows), would install something other
# than the folder.
files=() dirs=()
while IFS= read -r -d '' rel; do
    rel=${rel#./}
    name=${rel##*/}
    if [[ $rel =~ [\<\>:\"\\\|\?\*[:cntrl:]] ]] || [[ $name =~ [.\ ]$ ]]; then
        die "'$rel' is not a name Windows can hold"
    fi
    # makensis would take it for one of its own names.
    [[ $rel == *'${'* ]] && die "'$rel' holds \${, which makensis cannot pack"
    if [ -d "$stage/$rel" ]; then
        dirs+=("$rel")
    elif [ -f "$stage/$rel" ]; then
        files+=("$rel")
    else
        die "'$rel' is neither a file nor a folder"
    fi
done < <(cd "$stage" && find -L . -mindepth 1 -print0 | LC_ALL=C sort -z)
clash=$(printf '%s\n' "${files[@]}" "${dirs[@]}" | LC_ALL=C sort -f | uniq -di)
[ -z "$clash" ] || die "names that differ only in case (one file on Windows): $clash"

{
    echo "; Made by make-installer.sh from the stage folder"
    echo 'SetOutPath "$INSTDIR"'
    echo 'File "tovanel.ico"'
    current=
    for rel in "${files[@]}"; do
        dir=$(dirname "$rel")
        [ "$dir" = . ] && dir=
        if [ "$dir" != "$current" ]; then
            echo "SetOutPath \"$(instpath "$dir")\""
            current=$dir
        fi
        echo "File \"stage/$rel\""
    done
    # Folders without files in them too.
    for rel in "${dirs[@]}"; do
        echo "CreateDirectory \"$(instpath "$rel")\""
    done
} >"$tmp/install.nsh"

{
    echo "; Made by make-installer.sh from the stage folder"
    echo 'Delete "$INSTDIR\tovanel.ico"'
    for rel in "${files[@]}"; do
        echo "Delete \"$(instpath "$rel")\""
    done
    # Deepest first, and each only if nothing else is left in it.
    for rel in "${dirs[@]}"; do
        slashes=${rel//[!\/]/}
        printf '%d\t%s\n' ${#slashes} "$rel"
    done | LC_ALL=C sort -t $'\t' -k1,1nr -k2,2r | cut -f2- | while IFS= read -r rel; do
        echo "RMDir \"$(instpath "$rel")\""
    done
} >"$tmp/uninstall.nsh"

# For "Apps and features", in KiB: the folder's files and the icon; the
# uninstaller adds little.
size_kb=$(cd "$tmp" && find -L stage/ tovanel.ico -type f -printf '%s\n' |
    awk '{ s += $1 } END { printf "%d", (s + 1023) / 1024 }')

mkdir -p "$(dirname "$out")"
rm -f "$out"
(cd "$tmp" && makensis -NOCD -V2 -WX -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DVERSION4=$version4" -DSTAGE=stage -DICON=tovanel.ico \
    -DINSTALL_LIST=install.nsh -DUNINSTALL_LIST=uninstall.nsh "-DSIZE_KB=$size_kb" "-DOUTFILE=$out" \
    "$here/tovanel.nsi") || die "makensis failed"
[ -f "$out" ] || die "makensis wrote no $out"
echo "$out"
