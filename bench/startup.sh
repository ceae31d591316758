#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt 6 Widgets
# window of the same size, measured in one run on a private X server.
# Each program is started RUNS times (alternating, after one unmeasured
# start of each to warm the file cache) under wait_mapped, which reports
# the times from exec to the window mapped, focused (the program computes
# its results at that activation) and ready (the activation's work done),
# and the peak resident memory and processor time. Prints medians as a
# Markdown table.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${2:-15}
((runs >= 10)) || { echo "startup.sh: use at least 10 runs" >&2; exit 2; }

waiter=$build/bench/wait_mapped
bare=$build/bench/bare_window
program=$build/src/app/trelvino
for file in "$waiter" "$bare" "$program"; do
    [[ -x "$file" ]] || { echo "startup.sh: $file missing; build first" >&2; exit 1; }
done

# shellcheck source=tests/e2e/lib.sh
source "$repo/tests/e2e/lib.sh"
e2e_init startup
e2e_start_xvfb
# No session bus: both programs start as they would on a plain X display.
program_copy=$(e2e_scratch_copy "$program")

declare -A samples
measure() { # name title binary
    local line
    line=$("$waiter" "$2" "$3") || {
        echo "startup.sh: $1 failed; X server log:" >&2
        cat "$e2e_tmp/xvfb.log" >&2
        ps -o pid,stat,etime,cmd -p "${e2e_pids[0]}" >&2 || echo "(the X server is gone)" >&2
        ls -la /tmp/.X11-unix >&2
        exit 1
    }
    samples[$1]+="$line"$'\n'
}

# Warm-up, not counted.
"$waiter" "Trelvino v1.3.6" "$program_copy" >/dev/null
"$waiter" "Bare Qt window" "$bare" >/dev/null
for ((i = 0; i < runs; i++)); do
    measure trelvino "Trelvino v1.3.6" "$program_copy"
    measure bare "Bare Qt window" "$bare"
done

# median NAME COLUMN (1 mapped, 2 focused, 3 ready, 4 peak RSS in KiB,
# 5 processor time in ms)
median() {
    printf '%s' "${samples[$1]}" | LC_ALL=C awk -v c="$2" '{ print $c }' | LC_ALL=C sort -g |
        LC_ALL=C awk '{ v[NR] = $1 } END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() { # label column unit
    local t b
    t=$(median trelvino "$2") b=$(median bare "$2")
    if [[ $3 == ms ]]; then
        LC_ALL=C awk -v t="$t" -v b="$b" -v l="$1" \
            'BEGIN { printf "| %-34s | %8.1f | %8.1f | %6.2fx |\n", l, t, b, t / b }'
    else
        LC_ALL=C awk -v t="$t" -v b="$b" -v l="$1" \
            'BEGIN { printf "| %-34s | %8.1f | %8.1f | %+6.1f MB |\n", l, t / 1024, b / 1024, (t - b) / 1024 }'
    fi
}

echo "Start-up under Xvfb, median of $runs starts each ($(nproc) CPUs, $(date -u +%Y-%m-%d))"
echo
echo "| measure                            | Trelvino |     bare | vs bare  |"
echo "|------------------------------------|----------|----------|----------|"
row "exec to window mapped, ms" 1 ms
row "exec to window focused, ms" 2 ms
row "exec to results ready, ms" 3 ms
row "processor time to ready, ms" 5 ms
row "peak resident memory, MB" 4 MB
if [[ -n "${STARTUP_RAW:-}" ]]; then
    printf '\nraw samples (mapped focused ready rss_kib cpu_ms)\ntrelvino:\n%sbare:\n%s' \
        "${samples[trelvino]}" "${samples[bare]}"
fi
