#!/usr/bin/env bash
# The program built for another architecture, run through an emulator
# (qemu-user) beside the machine's own build: both start on a private X
# server from the same settings file, compute the three tools, are read
# back through the accessibility tree page by page, and end through
# Programm > Beenden. Their pages must show the same texts and the settings
# files they write must be the same to the byte. A screenshot of each page
# of the foreign program goes to tests/e2e/out/.
# Usage: foreign_arch.sh EMULATOR FOREIGN-trelvino NATIVE-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

emulator=${1:?usage: foreign_arch.sh EMULATOR FOREIGN-trelvino NATIVE-trelvino}
foreign=${2:?usage: foreign_arch.sh EMULATOR FOREIGN-trelvino NATIVE-trelvino}
native=${3:?usage: foreign_arch.sh EMULATOR FOREIGN-trelvino NATIVE-trelvino}
title=$e2e_title

e2e_init foreign_arch
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_buses || e2e_abort "no accessibility bus"

# Every tool's values saved, with numbers whose results need many digits:
# an odd thrust angle, a methanol mix by shares, two engines.
start_settings() {
    local lines=(
        '[Tools]' 'Speichern=1' 'AktivesTool=0'
        '[Motorzug]' 'Speichern=1' 'Rumpfbreite=73,3' 'Spantwinkel=33,33' 'Einbaulaenge=121,7'
        '[Spritmix]' 'Speichern=1' 'Kraftstoff=Methanol' 'MengeMethanol=3,7' 'ProzentOel=17,3'
        'ProzentNitro=11,1' 'ProzentZusatz=0,7' 'PreisMethanol=2,19' 'PreisOelMethanol=23,9'
        'PreisNitro=31,45' 'PreisZusatz=99,99' 'MengeBenzin=5' 'Mischung=40'
        '[Verbrauch]' 'Speichern=1' 'Kraftstoff1=Methanol' 'Prinzip1=4' 'Hubraum1=6,49'
        'Drehzahl1=11777' 'Kraftstoff2=Benzin' 'Prinzip2=2' 'Hubraum2=33,3' 'Drehzahl2=7321'
    )
    printf '%s\r\n' "${lines[@]}" >"$1"
}

# One program from its own folder: started (through the emulator when one
# is given), each page read back, ended through the menu. Leaves
# $e2e_tmp/NAME/Trelvino.ini and $e2e_tmp/NAME-page-N.txt.
run() {
    local name=$1 binary=$2 runner=${3:-} folder="$e2e_tmp/$1" page wid="" i
    mkdir -p "$folder"
    cp "$binary" "$(dirname "$binary")/trelvino-printer.so" "$folder/"
    start_settings "$folder/Trelvino.ini"
    (cd "$folder" && exec $runner ./trelvino) >"$e2e_tmp/$name.out" 2>"$e2e_tmp/$name.err" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
    # An emulated start takes its time: wait up to two minutes.
    for ((i = 0; i < 120; i++)); do
        wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
        [[ -z "$wid" ]] || break
        sleep 1
    done
    [[ -n "$wid" ]] || { cat "$e2e_tmp/$name.err" >&2; return 1; }
    e2e_focus "$wid" || return 1
    for page in 0 1 2; do
        sleep 1
        e2e_a11y_dump trelvino "$e2e_tmp/$name-page-$page.txt" || return 1
        [[ -z "$runner" ]] || e2e_screenshot "$wid" "foreign-arch-page-$page" >/dev/null
        xdotool key ctrl+Tab
    done
    xdotool key --delay 100 alt+p e
    for ((i = 0; i < 600; i++)); do
        e2e_alive "$e2e_app_pid" || break
        sleep 0.1
    done
    wait "$e2e_app_pid"
}

e2e_check "the machine's own program computes, shows and saves" run native "$native"
e2e_check "the emulated program computes, shows and saves" run foreign "$foreign" "$emulator"
# The same tree below the application's own line (which names its folder).
same_texts() { diff <(tail -n +2 "$1") <(tail -n +2 "$2"); }
for page in 0 1 2; do
    e2e_check "page $page shows the same texts on both" \
        same_texts "$e2e_tmp/native-page-$page.txt" "$e2e_tmp/foreign-page-$page.txt"
done
vk=$(e2e_label_after "Versatz des Kopfspants (VK):" "$e2e_tmp/foreign-page-0.txt")
e2e_log "VK shown by the emulated program: $vk"
e2e_check "the thrust-line tool computed VK from the settings file" test "$vk" = "48,2 mm"
e2e_check "both write the same Trelvino.ini, byte for byte" \
    cmp "$e2e_tmp/native/Trelvino.ini" "$e2e_tmp/foreign/Trelvino.ini"
cp "$e2e_tmp/foreign/Trelvino.ini" "$e2e_out/foreign-arch-Trelvino.ini" 2>/dev/null
cp "$e2e_tmp"/foreign-page-?.txt "$e2e_out/" 2>/dev/null
e2e_finish
