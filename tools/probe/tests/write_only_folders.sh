#!/usr/bin/env bash
# Saves as an ordinary user in folders of mode 311 and 333 (written, not
# read) and 755: three programs saving at once keep every key; a save
# waits while another program holds the lock and gives the write error,
# file unchanged, when it stays held; where no lock can be had at all the
# save gives the write error and changes nothing. Needs root (to become
# user nobody); skipped otherwise.
# Usage: write_only_folders.sh PATH-TO-trelvino-probe [EMULATOR]
# EMULATOR, when given, runs a probe built for another architecture.
set -uo pipefail
built_probe=${1:?usage: write_only_folders.sh PATH-TO-trelvino-probe [EMULATOR]}
emulator=${2:-}
if [[ $(id -u) != 0 ]] || ! command -v setpriv >/dev/null; then
    echo "needs root and setpriv: skipped"
    exit 77
fi
scratch=$(mktemp -d)
holder=
trap '[[ -n $holder ]] && kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# A copy the user nobody can run wherever the build folder lies.
cp "$built_probe" "$scratch/trelvino-probe"
chmod 755 "$scratch/trelvino-probe"
probe=("$scratch/trelvino-probe")
[[ -n $emulator ]] && probe=("$emulator" "${probe[@]}")
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
saves=60
failed=0
fail() { echo "$*"; failed=1; }

for mode in 311 333 755; do
    folder="$scratch/m$mode"
    mkdir "$folder"
    chown nobody:nogroup "$folder"
    chmod "$mode" "$folder"
    file="$folder/Trelvino.ini"
    pids=()
    for who in A B C; do
        for ((k = 0; k < saves; k++)); do
            printf 'ini-set\t%s\tAbschnitt%s\tWert%d\t%s%d\n' "$file" "$who" "$k" "$who" "$k"
        done >"$scratch/$who.txt"
        as_nobody "${probe[@]}" <"$scratch/$who.txt" >"$scratch/$who.out" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || fail "$mode: a probe failed"; done
    for who in A B C; do
        bad=$(grep -vc '^OK$' "$scratch/$who.out")
        ((bad == 0)) || fail "$mode: $who: $bad saves failed: $(grep -v '^OK$' "$scratch/$who.out" | head -1)"
        for ((k = 0; k < saves; k++)); do
            printf 'ini-get\t%s\tAbschnitt%s\tWert%d\tfehlt\n' "$file" "$who" "$k"
        done >"$scratch/$who.get"
        missing=$("${probe[@]}" <"$scratch/$who.get" | grep -vc "^OK"$'\t'"${who}[0-9]*\$")
        ((missing == 0)) || fail "$mode: $who: $missing of $saves keys lost"
    done

    # Another program holds the lock: the save waits for it, and gives up
    # after its wait, leaving the file as it was.
    if [[ $mode == 755 ]]; then lock=$folder; else lock=$folder/.Trelvino.ini.lock; fi
    before=$(md5sum <"$file")
    flock -o -x "$lock" sleep 10 &
    holder=$!
    deadline=$((SECONDS + 5))
    while flock -n -x "$lock" true && ((SECONDS <= deadline)); do sleep 0.05; done
    start=$SECONDS
    answer=$(printf 'ini-set\t%s\tAbschnittA\tWert0\tneu\n' "$file" | as_nobody "${probe[@]}")
    waited=$((SECONDS - start))
    [[ $answer == ERROR*"kann nicht geschrieben werden"* ]] || fail "$mode: held lock: $answer"
    ((waited >= 4)) || fail "$mode: held lock: gave up after $waited s"
    [[ $(md5sum <"$file") == "$before" ]] || fail "$mode: held lock: the file changed"
    kill "$holder"
    wait "$holder" 2>/dev/null
    holder=
done

# No lock to be had: the lock file of a folder that cannot be read is not
# the user's to open.
folder="$scratch/m311"
chmod 600 "$folder/.Trelvino.ini.lock"
chown root:root "$folder/.Trelvino.ini.lock"
before=$(md5sum <"$folder/Trelvino.ini")
answer=$(printf 'ini-set\t%s\tAbschnittA\tWert0\tneu\n' "$folder/Trelvino.ini" | as_nobody "${probe[@]}")
[[ $answer == ERROR*"kann nicht geschrieben werden"* ]] || fail "no lock: $answer"
[[ $(md5sum <"$folder/Trelvino.ini") == "$before" ]] || fail "no lock: the file changed"

((failed == 0)) && echo "every key kept in folders 311, 333 and 755"
exit "$failed"
