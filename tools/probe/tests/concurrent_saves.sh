#!/usr/bin/env bash
# Two programs save into one settings file at the same moment, 300 keys
# each, one save per key, in sections of their own: every key of both ends
# up in the file, and nothing else is left in its folder.
# Usage: concurrent_saves.sh PATH-TO-trelvino-probe [EMULATOR]
# EMULATOR, when given, runs a probe built for another architecture.
set -uo pipefail
probe_program=${1:?usage: concurrent_saves.sh PATH-TO-trelvino-probe [EMULATOR]}
emulator=${2:-}
probe() {
    if [[ -n $emulator ]]; then
        "$emulator" "$probe_program"
    else
        "$probe_program"
    fi
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
file="$scratch/Trelvino.ini"
keys=300

for who in A B; do
    for ((k = 0; k < keys; k++)); do
        printf 'ini-set\t%s\tAbschnitt%s\tWert%d\t%s%d\n' "$file" "$who" "$k" "$who" "$k"
    done >"$scratch/$who.txt"
done

probe <"$scratch/A.txt" >"$scratch/A.out" &
first=$!
probe <"$scratch/B.txt" >"$scratch/B.out" &
second=$!
probes=0
wait "$first" || probes=1
wait "$second" || probes=1
((probes == 0)) || { echo "a probe failed"; exit 1; }

failed=0
for who in A B; do
    answers=$(grep -vc '^OK$' "$scratch/$who.out")
    ((answers == 0)) || { echo "$who: $answers saves failed:"; grep -v '^OK$' "$scratch/$who.out" | head -3; failed=1; }
    for ((k = 0; k < keys; k++)); do
        printf 'ini-get\t%s\tAbschnitt%s\tWert%d\tfehlt\n' "$file" "$who" "$k"
    done >"$scratch/$who.get"
    missing=$(probe <"$scratch/$who.get" | grep -vc "^OK"$'\t'"${who}[0-9]*\$")
    ((missing == 0)) || { echo "$who: $missing of $keys keys lost"; failed=1; }
done
left=$(find "$scratch" -maxdepth 1 -name '.Trelvino.ini*' | wc -l)
((left == 0)) || { echo "$left files left beside the settings file"; failed=1; }
((failed == 0)) && echo "all $((2 * keys)) keys saved"
exit "$failed"
