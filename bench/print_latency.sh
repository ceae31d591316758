#!/usr/bin/env bash
# The time from Ctrl+P to the page at the print server: the program on a
# private X server, a private cupsd with a cups-pdf queue as the default
# printer; after each Ctrl+P the clock stops when the server's access log
# records the document (Send-Document). RUNS printouts, the first one (it
# loads the printer module) reported apart; prints the median of the rest.
#
#   bench/print_latency.sh [BUILD_DIR] [RUNS]    (defaults: build, 11)
#
# Runs as root (cupsd, cups-pdf), like the printing tests whose helpers it
# uses.
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${2:-11}
# shellcheck source=tests/e2e/lib.sh
source "$repo/tests/e2e/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$repo/tests/e2e/cups.sh"

e2e_init print_latency
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue
e2e_launch_program "$build/src/app/trelvino" "$e2e_title" 2>/dev/null
xdotool key ctrl+Tab
sleep 0.5

log="$cups_dir/log/access_log"
documents() { grep -c 'Send-Document' "$log" 2>/dev/null || true; }
samples=()
for ((run = 0; run < runs; run++)); do
    before=$(documents)
    e2e_focus "$e2e_wid"
    start=$(date +%s%N)
    xdotool key ctrl+p
    for ((i = 0; i < 1000; i++)); do
        (($(documents) > before)) && break
        sleep 0.005
    done
    samples+=("$(( ($(date +%s%N) - start) / 100000 ))") # tenths of a ms
    sleep 1 # the job leaves the queue
done
first=${samples[0]}
median=$(printf '%s\n' "${samples[@]:1}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
printf 'Ctrl+P to the document at the server: first %d.%d ms, median of the next %d: %d.%d ms\n' \
    $((first / 10)) $((first % 10)) $((runs - 1)) $((median / 10)) $((median % 10))
e2e_finish >/dev/null
