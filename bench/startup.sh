#!/usr/bin/env bash
# Start-up time and peak memory of the program (in German, and in English with
# its catalogue) against a bare Qt 6 Widgets window of the same size and two
# desktop calculators from Debian
# (speedcrunch, Qt 5; galculator, GTK 3), measured in one run on a private
# X server. Each program is started RUNS times under wait_mapped, in turns
# (a burst of load on the machine falls on all of them alike), after one
# unmeasured start of each to warm the file cache. wait_mapped reports the times from exec to the window
# mapped, focused (the program computes its results at that activation),
# painted and ready (painted, and the activation's work done), and the peak
# resident memory and processor time. Prints medians as a Markdown table.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# The calculators are installed with apt-get if missing (as root, or
# through sudo); without them the table holds the two Qt windows only, as
# with STARTUP_CALCULATORS=no, which neither installs nor starts them.
# STARTUP_RAW=1 also prints every sample.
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

# The calculators are only for this comparison, never for building or
# testing, so they are fetched here rather than by tools/install-deps.sh.
calculators=(speedcrunch galculator)
[[ ${STARTUP_CALCULATORS:-yes} != no ]] || calculators=()
missing=()
for calculator in "${calculators[@]}"; do
    command -v "$calculator" >/dev/null || missing+=("$calculator")
done
if ((${#missing[@]})); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo -n)
    echo "startup.sh: installing ${missing[*]} for the comparison" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" \
        >&2 || echo "startup.sh: could not install ${missing[*]}; measuring without" >&2
fi

# shellcheck source=tests/e2e/lib.sh
source "$repo/tests/e2e/lib.sh"
e2e_init startup
e2e_start_xvfb
# No session bus: every program starts as it would on a plain X display.
program_copy=$(e2e_scratch_copy "$program")

# name | window title | wait_mapped option | program | its environment.
# Neither calculator takes the focus itself when no window manager gives
# it, so wait_mapped gives it on the map of the main window (speedcrunch's
# main window is titled "SpeedCrunch"; galculator's "galculator").
# Trelvino starts in German (lib.sh's LANGUAGE) and once more in English,
# which loads the program's catalogue.
programs=(
    "Trelvino|$e2e_title||$program_copy|LANGUAGE=de"
    "Trelvino (en)|$e2e_title||$program_copy|LANGUAGE=en"
    "bare Qt window|Bare Qt window||$bare|"
)
if ((${#calculators[@]})); then
    command -v speedcrunch >/dev/null && programs+=("speedcrunch|SpeedCrunch|--give-focus|speedcrunch|")
    command -v galculator >/dev/null && programs+=("galculator|galculator|--give-focus|galculator|")
fi

declare -A samples
measure() { # index
    local name title option binary environment line
    IFS='|' read -r name title option binary environment <<<"${programs[$1]}"
    line=$(env ${environment:+"$environment"} "$waiter" ${option:+"$option"} "$title" "$binary" \
        2>/dev/null) || {
        echo "startup.sh: $name failed; X server log:" >&2
        cat "$e2e_tmp/xvfb.log" >&2
        ps -o pid,stat,etime,cmd -p "${e2e_pids[0]}" >&2 || echo "(the X server is gone)" >&2
        exit 1
    }
    samples[$name]+="$line"$'\n'
}

count=${#programs[@]}
for ((p = 0; p < count; p++)); do
    measure "$p" # warm-up
done
samples=()
# Every round starts each program once, in a new order (a fixed seed makes
# the runs repeatable), so that no program always comes after the same one:
# a program started right after another one of the same toolkit finds more
# of the libraries warm.
RANDOM=1
order=()
for ((p = 0; p < count; p++)); do order+=("$p"); done
for ((i = 0; i < runs; i++)); do
    for ((p = count - 1; p > 0; p--)); do
        q=$((RANDOM % (p + 1)))
        t=${order[p]} order[p]=${order[q]} order[q]=$t
    done
    for p in "${order[@]}"; do measure "$p"; done
done

# median NAME COLUMN (1 mapped, 2 focused, 3 painted, 4 ready, 5 peak RSS
# in KiB, 6 processor time in ms)
median() {
    printf '%s' "${samples[$1]}" | LC_ALL=C awk -v c="$2" '{ print $c }' | LC_ALL=C sort -g |
        LC_ALL=C awk '{ v[NR] = $1 } END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up under Xvfb, median of $runs starts each ($(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC'))"
echo
echo "| program         | mapped ms | focused ms | painted ms | ready ms | vs bare | CPU ms | peak MB | vs bare  |"
echo "|-----------------|----------:|-----------:|-----------:|---------:|--------:|-------:|--------:|---------:|"
bare_ready=$(median "bare Qt window" 4)
bare_rss=$(median "bare Qt window" 5)
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    LC_ALL=C awk -v n="$name" -v m="$(median "$name" 1)" -v f="$(median "$name" 2)" \
        -v p="$(median "$name" 3)" -v r="$(median "$name" 4)" -v k="$(median "$name" 5)" \
        -v c="$(median "$name" 6)" -v br="$bare_ready" -v bk="$bare_rss" 'BEGIN {
            printf "| %-15s | %9.1f | %10.1f | %10.1f | %8.1f | %6.2fx | %6.1f | %7.1f | %+5.1f MB |\n",
                n, m, f, p, r, r / br, c, k / 1024, (k - bk) / 1024 }'
done
if [[ -n "${STARTUP_RAW:-}" ]]; then
    echo
    echo "raw samples (mapped focused painted ready rss_kib cpu_ms)"
    for entry in "${programs[@]}"; do
        printf '%s:\n%s' "${entry%%|*}" "${samples[${entry%%|*}]}"
    done
fi
