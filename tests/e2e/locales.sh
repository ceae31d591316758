#!/usr/bin/env bash
# The settings file across regional settings, as a user meets it: values
# saved under German settings (decimal comma), the program started and
# ended (Programm > Beenden) under settings with a full stop (C.UTF-8,
# en_US.UTF-8, de_CH.UTF-8, no locale at all, one that is not installed)
# and under German settings again: every start shows the saved values with
# its own separator, and every exit writes them back with it.
# Usage: locales.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: locales.sh PATH-TO-trelvino}
title=$e2e_title

e2e_init locales
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_buses || e2e_abort "no accessibility bus"
e2e_tree_file="$e2e_tmp/tree.txt"
e2e_start_reader trelvino
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"

printf '%s\r\n' "[Motorzug]" "Speichern=1" "Rumpfbreite=72,5" "[Spritmix]" "Speichern=1" \
    "PreisMethanol=3,49" "[Verbrauch]" "Speichern=1" "Hubraum1=10,5" >"$ini"

width_shown() { e2e_dump && e2e_field Rumpfbreite "$e2e_tree_file"; }

# One start and exit under the locale $1 ("" for none), whose decimal
# separator is $2; the file then holds every value with that separator.
round() {
    local locale=$1 sep=$2 name=${1:-none} lang=$LANG lc_all=$LC_ALL started=0
    if [[ -n $locale ]]; then
        export LANG=$locale LC_ALL=$locale
    else
        unset LANG LC_ALL
    fi
    e2e_start_app "$program" "$title" || started=1
    export LANG=$lang LC_ALL=$lc_all
    ((started == 0)) || { e2e_check "$name: the program starts" false; return 1; }
    # The first activation has read the file: the width shows with the
    # locale's own separator.
    e2e_check "$name: the width field shows 72${sep}5" \
        e2e_equal "72${sep}5" "$(e2e_poll "72${sep}5" width_shown)"
    e2e_screenshot "$e2e_wid" "locales-${name%%.*}" >/dev/null
    e2e_focus "$e2e_wid" && xdotool key --delay 100 alt+p e
    e2e_check "$name: Beenden ends the program" e2e_app_ended
    local key value
    for key in Rumpfbreite=72 PreisMethanol=3 Hubraum1=10; do
        value=$key$sep$([[ $key == PreisMethanol* ]] && echo 49 || echo 5)
        e2e_check "$name: the file holds $value" grep -q "^$value"$'\r$' "$ini"
    done
}

round C.UTF-8 .
round de_DE.UTF-8 ,
round en_US.UTF-8 .
round de_DE.UTF-8 ,
round de_CH.UTF-8 .
round xx_YY.UTF-8 .
round "" .
round de_DE.UTF-8 ,

e2e_finish
