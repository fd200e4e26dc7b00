#!/usr/bin/env bash
# What keeping the receiver's list before a write costs on the line: a full
# list (70 satellites x 170 transponders, 3,500 TV and 1,500 radio services)
# at 115,200 bit/s with line-rate pacing and 0 ms turnaround, timed as
#   A: tovanel-cli read-receiver, then write-receiver --no-receiver-backup
#      (a read and a write, each starting its own connection), and
#   B: write-receiver as it runs by default (the read before the write,
#      compared and kept, then the write).
# Prints each round and the ratio B / A (the aim: within 1.05).
#   bench/write_with_backup.sh [ROUNDS [BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-2}
build=$(realpath -m "${2:-build}")
cli=$build/src/cli/tovanel-cli
emulator=$build/src/emu/tovanel-emulator
for program in "$cli" "$emulator"; do
    [ -x "$program" ] || { echo "write_with_backup: $program missing (build it first)" >&2; exit 1; }
done
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# The backups go to the work folder, not the user's.
export XDG_DATA_HOME=$work/data

python3 bench/full-list.py examples/demo.json "$work/full.json"
"$cli" import "$work/full.json" -o "$work/full.std" >/dev/null
"$emulator" --load "$work/full.std" --speed 115200 --line-rate --turnaround-ms 0 >"$work/dev" 2>"$work/emulator.log" &
pid=$!
for _ in $(seq 50); do
    [ -s "$work/dev" ] && break
    sleep 0.1
done
device=$(head -n1 "$work/dev")
# The list as the receiver gives it back, so that the write drops nothing.
"$cli" read-receiver --device "$device" --speed 115200 -o "$work/list.std" --no-backup >/dev/null 2>&1

seconds() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "write_with_backup: failed: $*" >&2; exit 1; }
    awk "BEGIN { print $EPOCHREALTIME - $start }"
}
total_a=0
total_b=0
for round in $(seq "$rounds"); do
    read_s=$(seconds "$cli" read-receiver --device "$device" --speed 115200 -o "$work/read.std" --no-backup)
    write_s=$(seconds "$cli" write-receiver --device "$device" --speed 115200 --no-backup --no-receiver-backup \
        "$work/list.std")
    both_s=$(seconds "$cli" write-receiver --device "$device" --speed 115200 --no-backup "$work/list.std")
    a=$(awk "BEGIN { print $read_s + $write_s }")
    printf 'round %d: read %.2f s + write %.2f s = %.2f s; write with the read before it %.2f s\n' \
        "$round" "$read_s" "$write_s" "$a" "$both_s"
    total_a=$(awk "BEGIN { print $total_a + $a }")
    total_b=$(awk "BEGIN { print $total_b + $both_s }")
done
ls "$XDG_DATA_HOME"/tovanel/backups/receiver-*-before-write.std >/dev/null 2>&1 ||
    { echo "write_with_backup: no receiver list was kept" >&2; exit 1; }
awk "BEGIN { printf \"%d rounds: read + write %.2f s, write with the read before it %.2f s, ratio %.3f\\n\", \
    $rounds, $total_a, $total_b, $total_b / $total_a }"
