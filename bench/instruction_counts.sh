#!/usr/bin/env bash
# Holds the program's speed where a busy machine cannot blur it: counts,
# under callgrind, the instructions of one recompute of each tool with its
# field writes (bench/recompute_counts) and of the start to the first
# activation done (the real program, offscreen, from exec until its first
# FormActivate has filled in and computed every tool), and compares them
# with bench/instruction_limits.txt. A count above its limit fails, naming
# the figure and the limit; a count more than the margin below the figure
# recorded there fails too and asks for the figure and limit to be lowered,
# so that the limit follows every improvement. The limits hold for one
# configuration of the build tree (the one tools/build.sh makes); another
# tree is refused rather than compared.
#
#   bench/instruction_counts.sh BUILD_DIR CONFIGURATION
#
# CONFIGURATION is the tree's, as CMake describes it for the test (build
# type, compiler, Qt, processor, extended type, compiler flags).
# INSTRUCTION_COUNTS_NEW=1 prints the limit lines for the counts just
# measured, to replace those in the file once the change is meant.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: instruction_counts.sh BUILD_DIR CONFIGURATION}" && pwd)
configuration=${2:?usage: instruction_counts.sh BUILD_DIR CONFIGURATION}
limits=$repo/bench/instruction_limits.txt
calls=10 # counted calls of each recompute, after two uncounted ones

fail() {
    echo "instruction_counts: $*" >&2
    exit 1
}

command -v valgrind >/dev/null ||
    fail "valgrind is not installed (tools/install-deps.sh installs it); nothing was counted"
counter=$build/bench/recompute_counts
program=$build/src/app/trelvino
for file in "$counter" "$program"; do
    [[ -x $file ]] || fail "$file is missing: build it first (it needs valgrind's valgrind/callgrind.h)"
done

recorded=$(sed -n 's/^configuration: //p' "$limits")
if [[ $configuration != "$recorded" ]]; then
    fail "this build tree is not the one the limits hold for, so its counts say nothing
  this tree:  $configuration
  the limits: $recorded
Count in the tree tools/build.sh makes (Release with Debian's build flags),
or record limits of their own for this configuration."
fi
margin=$(sed -n 's/^margin: \([0-9]*\) %$/\1/p' "$limits")
[[ $margin =~ ^[0-9]+$ ]] || fail "$limits names no margin (a line 'margin: 5 %')"

scratch=$(mktemp -d /tmp/trelvino-counts.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# A fixed environment: no settings file (each program runs from a folder of
# its own, where it keeps its settings), no session bus, no desktop, and
# Qt's hashing unseeded, so that the same code runs the same instructions.
mkdir -m 700 "$scratch/home" "$scratch/run" "$scratch/counter" "$scratch/program"
cp "$counter" "$scratch/counter/"
cp "$program" "$scratch/program/"
quiet_env=(env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
    LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0
    DBUS_SESSION_BUS_ADDRESS=disabled:)

declare -A counted
# totals FILE: the instructions a callgrind dump holds.
totals() {
    sed -n 's/^totals: \([0-9]*\).*/\1/p' "$1"
}

# The recomputes: one dump per recompute, named after it.
"${quiet_env[@]}" valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$scratch/recompute.out" \
    "$scratch/counter/recompute_counts" "$calls" >"$scratch/recompute.log" 2>&1 || {
    cat "$scratch/recompute.log" >&2
    fail "recompute_counts failed under valgrind"
}
for dump in "$scratch"/recompute.out.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    total=$(totals "$dump")
    [[ -n $name && -n $total ]] || fail "$dump holds no named count"
    counted[$name]=$(((total + calls / 2) / calls))
done

# The start: callgrind writes what the program ran from exec to the end of
# its first activation when that returns; the program is then stopped.
"${quiet_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$scratch/start.out" \
    --dump-after='trelvino::app::TfrmMain::FormActivate*' \
    "$scratch/program/trelvino" >"$scratch/start.log" 2>&1 &
started=$!
dumped() { [[ -s $scratch/start.out.1 ]] && grep -q '^totals:' "$scratch/start.out.1"; }
for ((waited = 0; waited < 1200; waited++)); do # 120 s at most
    dumped && break
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
if ! dumped; then
    cat "$scratch/start.log" >&2
    fail "the program did not reach its first activation within 120 s under valgrind"
fi
counted[startup]=$(totals "$scratch/start.out.1")

if [[ -n ${INSTRUCTION_COUNTS_NEW:-} ]]; then
    for name in $(printf '%s\n' "${!counted[@]}" | LC_ALL=C sort); do
        printf '%-26s %12d %12d\n' "$name" "${counted[$name]}" \
            $(((counted[$name] * (100 + margin) + 99) / 100))
    done
    exit 0
fi

# Each line of the file: what, the figure recorded, its limit.
failed=0
seen=()
printf '%-26s %12s %12s %12s\n' "what" "counted" "recorded" "limit"
while read -r name figure limit; do
    [[ -z $name || $name == \#* || $name == *: ]] && continue
    seen+=("$name")
    count=${counted[$name]:-}
    if [[ -z $count ]]; then
        echo "$name: in $limits but not counted" >&2
        failed=1
        continue
    fi
    printf '%-26s %12d %12d %12d\n' "$name" "$count" "$figure" "$limit"
    if ((count > limit)); then
        echo "$name: $count instructions, above its limit of $limit (recorded $figure," \
            "margin $margin %): find what made it heavier" >&2
        failed=1
    elif ((count * 100 < figure * (100 - margin))); then
        echo "$name: $count instructions, more than $margin % below the $figure recorded:" \
            "lower its figure and limit in bench/instruction_limits.txt to $count and" \
            "$(((count * (100 + margin) + 99) / 100))" >&2
        failed=1
    fi
done < <(grep -v '^configuration:\|^margin:' "$limits")
for name in "${!counted[@]}"; do
    [[ " ${seen[*]} " == *" $name "* ]] || {
        echo "$name: counted ${counted[$name]} but has no limit in $limits" >&2
        failed=1
    }
done
exit "$failed"
