#!/usr/bin/env bash
# Counts the system calls of an idle editor with the demo list loaded, over
# 10 s, under Xvfb: an editor that polls shows thousands of them.
#   bench/idle_wakeups.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
exe="$build/src/app/tovanel"
list="$build/examples/demo.std"
for f in "$exe" "$list"; do
    [ -e "$f" ] || { echo "idle_wakeups: $f is missing; build first" >&2; exit 1; }
done
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The editor and strace share one X server; the editor is left alone once it shows.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$0" "$1" 2>/dev/null &
    pid=$!
    sleep 3
    timeout -s INT "$2" strace -c -f -p "$pid" -o "$3" || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' "$exe" "$list" "$seconds" "$out"
cat "$out"
total=$(awk '$NF == "total" { print $(NF-1) }' "$out")
echo "idle_wakeups: ${total:-?} system calls in ${seconds} s ($(awk -v t="${total:-0}" -v s="$seconds" 'BEGIN { printf "%.1f", t / s }') per second)"
