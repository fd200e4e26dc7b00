# shellcheck shell=bash
# Fetching a Debian source package for the Windows cross-builds
# (scripts/build-qt-windows, scripts/build-expat-windows); sourced, not run.
#
#   debian_source_dsc PACKAGE VERSION DIR   prints the .dsc of PACKAGE VERSION
#                                           in DIR, fetched there first if
#                                           DIR holds none yet; an empty
#                                           VERSION takes the newest the
#                                           release has (security updates
#                                           included)
#   debian_source_checksum DSC              prints the SHA-256 of its
#                                           upstream tarball
#   debian_source_unpack DSC DIR LOG        unpacks it into DIR, Debian's
#                                           patches applied
#
# Nothing comes from outside Debian: apt fetches the source from a deb-src
# entry of a private configuration under the cache folder (the system's own
# mirrors; the system's sources are left as they are), and checks the files
# against Debian's signed index; dpkg-source checks every file against the
# .dsc's checksums as it unpacks them.

debian_source_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tovanel

# The private apt configuration, its index read once per run.
debian_source_apt_opts=()
debian_source_apt() {
    [ ${#debian_source_apt_opts[@]} -gt 0 ] && return 0
    local apt_dir=$debian_source_cache/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
    # The system's own mirrors, as deb-src.
    {
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && sed 's/^Types: .*/Types: deb-src/' "$f" && echo
        done
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list
        fi
    } >"$apt_dir/sources.src"
    # Only deb822 entries may be in a .sources file; a one-line list goes
    # apart.
    grep '^deb-src ' "$apt_dir/sources.src" >"$apt_dir/sources.list" || true
    sed -i '/^deb-src /d' "$apt_dir/sources.src"
    mkdir -p "$apt_dir/sources.list.d"
    mv "$apt_dir/sources.src" "$apt_dir/sources.list.d/debian-src.sources"
    local opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir"
        -o "Dir::State::status=/var/lib/dpkg/status"
        -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${opts[@]}" update >"$apt_dir/update.log" 2>&1 || {
        cat "$apt_dir/update.log" >&2
        echo "cannot read Debian's source index" >&2
        return 1
    }
    debian_source_apt_opts=("${opts[@]}")
}

# The versions of a source package the index lists, newest first.
debian_source_versions() {
    debian_source_apt || return 1
    apt-cache "${debian_source_apt_opts[@]}" showsrc "$1" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -u | sort -r -V
}

debian_source_dsc() {
    local package=$1 version=$2 dir=$3 dsc
    mkdir -p "$dir"
    dsc=$(ls "$dir/${package}_"*.dsc 2>/dev/null | head -n1 || true)
    if [ -n "$dsc" ]; then
        echo "$dsc"
        return 0
    fi
    debian_source_apt || return 1
    # apt checks the files against the signed index's checksums.
    (cd "$dir" && apt-get "${debian_source_apt_opts[@]}" source --download-only "$package${version:+=$version}") >&2 || {
        echo "cannot fetch Debian's source package $package${version:+ $version}" >&2
        return 1
    }
    ls "$dir/${package}_"*.dsc | head -n1
}

debian_source_checksum() {
    sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$1" | grep -m1 'orig\.tar' | awk '{print $1}'
}

debian_source_unpack() {
    local dsc=$1 dir=$2 log=$3
    rm -rf "$dir"
    dpkg-source -x "$dsc" "$dir" >"$log" 2>&1 || {
        cat "$log" >&2
        return 1
    }
}
