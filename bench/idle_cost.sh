#!/usr/bin/env bash
# Idle cost of the editor: a full list (70 satellites x 170 transponders, 3,500
# TV and 1,500 radio services, ten favourite groups of 50) loaded and left
# alone on each page. Prints, per page, the system calls strace counts over
# 10 s and the CPU time the process used meanwhile.
#   bench/idle_cost.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
secs=${2:-10}
editor=$build/src/app/tovanel
cli=$build/src/cli/tovanel-cli
for tool in strace xdotool xvfb-run; do
    command -v "$tool" >/dev/null || { echo "idle_cost: $tool missing (scripts/bootstrap)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 bench/full-list.py examples/demo.json "$work/full.json"
"$cli" import "$work/full.json" -o "$work/full.std" >/dev/null

cat > "$work/run.sh" <<RUN
#!/usr/bin/env bash
set -euo pipefail
"$editor" "$work/full.std" &
pid=\$!
sleep 4
win=\$(xdotool search --sync --onlyvisible --pid \$pid | tail -1)
# No window manager: a click gives the window the focus.
xdotool mousemove --window \$win 300 60 click 1
xdotool windowfocus --sync \$win
ticks() { awk '{print \$14 + \$15}' /proc/\$pid/stat; }
hz=\$(getconf CLK_TCK)
printf '%-6s %9s %9s %7s   (over $secs s)\n' page syscalls polls "cpu %"
for page in F1 F2 F3 F4; do
    xdotool key \$page
    sleep 2
    t0=\$(ticks)
    timeout -s INT $secs strace -c -f -p \$pid -o "$work/strace.\$page" 2>/dev/null || true
    [ -n "\${KEEP_STRACE:-}" ] && cp "$work/strace.\$page" "\$KEEP_STRACE.\$page"
    t1=\$(ticks)
    calls=\$(awk '\$NF == "total" {print \$4}' "$work/strace.\$page")
    polls=\$(awk '\$NF ~ /^(poll|ppoll)\$/ {n += \$4} END {print n + 0}' "$work/strace.\$page")
    cpu=\$(awk -v d=\$((t1 - t0)) -v hz=\$hz -v s=$secs 'BEGIN {printf "%.2f", 100 * d / hz / s}')
    printf '%-6s %9s %9s %7s\n' \$page "\${calls:-0}" "\$polls" "\$cpu"
done
kill \$pid
wait \$pid 2>/dev/null || true
RUN
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$work/run.sh"
