#!/usr/bin/env bash
# Runs one long command script through two builds of trelvino-probe and
# compares their answers line by line: every thrust-line angle from -90 to
# 90 degrees in hundredths with three widths and lengths, and grids of the
# methanol mix, the gasoline mix and the consumption. The second probe may
# run through an emulator (a cross-built one under qemu-user). Prints the
# number of cases and the lines that differ; fails when any does.
#
#   bash tools/compare-probes.sh PROBE-A PROBE-B [EMULATOR-OF-B]
set -uo pipefail
first=${1:?usage: compare-probes.sh PROBE-A PROBE-B [EMULATOR-OF-B]}
second=${2:?usage: compare-probes.sh PROBE-A PROBE-B [EMULATOR-OF-B]}
emulator=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

LC_ALL=C awk 'BEGIN {
    print "sep\t,"
    for (a = -9000; a <= 9000; a++) {
        angle = sprintf("%d,%02d", int(a / 100), (a < 0 ? -a : a) % 100)
        if (a < 0 && a > -100) angle = "-" angle
        print "sturz\t" (47 + a % 7) ",3\t" angle "\t" (88 + a % 13) ",7"
    }
    for (total = 1; total <= 20; total += 0.7)
        for (oil = 0; oil <= 30; oil += 2.9)
            for (nitro = 0; nitro <= 30; nitro += 7.3)
                printf "methanol\t%.1f\t%.1f\t%.1f\t1,5\t2,19\t23,90\t31,45\t99,99\n", total, oil, nitro
    for (total = 1; total <= 30; total += 0.9)
        for (ratio = 10; ratio <= 100; ratio += 3)
            printf "benzin\t%.1f\t%d\t1,89\t12,50\n", total, ratio
    for (cc = 1; cc <= 60; cc += 0.37)
        for (rpm = 1000; rpm <= 20000; rpm += 1111) {
            printf "verbrauch\tMethanol\t2\t%.2f\t%d\n", cc, rpm
            printf "verbrauch\tBenzin\t4\t%.2f\t%d\n", cc, rpm
        }
}' | tr . , >"$scratch/commands.txt" # the comma that "sep" sets

"$first" <"$scratch/commands.txt" >"$scratch/first.txt" || { echo "compare-probes: $first failed" >&2; exit 1; }
$emulator "$second" <"$scratch/commands.txt" >"$scratch/second.txt" ||
    { echo "compare-probes: $second failed" >&2; exit 1; }
cases=$(wc -l <"$scratch/commands.txt")
if diff <(paste "$scratch/commands.txt" "$scratch/first.txt") \
    <(paste "$scratch/commands.txt" "$scratch/second.txt") >"$scratch/diff.txt"; then
    echo "compare-probes: $cases commands, every answer the same"
else
    echo "compare-probes: $cases commands, $(grep -c '^<' "$scratch/diff.txt") answers differ:"
    head -40 "$scratch/diff.txt"
    exit 1
fi
