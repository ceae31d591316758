#!/usr/bin/env bash
# The real program in English, as a user with LANG=en_US.UTF-8 meets it,
# under openbox on a private X server: every page, the options dialog, the
# help window, the about box and an error box, read through the
# accessibility tree (no German text the catalogue translates is left, the
# English texts stand where the German ones stood, numbers with a full
# stop), and a printed page through a private CUPS (pdftotext: English
# words at the layout's anchors). Every window is saved as a picture at 1x
# and, in a second start with QT_SCALE_FACTOR=2, at 2x (out/english-*.png).
# That second start lists LANGUAGE=fr:en (the first language the program
# has is English) with LC_NUMERIC=de_DE.UTF-8 (English with a decimal
# comma); a third with LANGUAGE=fr alone is German.
#
#   tests/e2e/english.sh PATH-TO-trelvino
#
# The English texts expected are looked up in translations/trelvino_en.ts
# (catalogue.py), so that a better English word changes no test.
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"

binary=${1:?usage: english.sh PATH-TO-trelvino}
title=$e2e_title
catalogue="$e2e_dir/../../translations/trelvino_en.ts"

e2e_init english
# Room for the main window with the help window below it at 2x.
e2e_screen_size=2560x2048x24
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
# A queue, not yet the default: the first Ctrl+P finds no default printer.
cups_add_queue pdf || e2e_abort "no queue"
pdf_queue=$cups_queue
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_openbox || e2e_abort "no window manager"
e2e_start_buses || e2e_abort "no accessibility bus"
e2e_tree_file="$e2e_tmp/tree.txt"
e2e_start_reader trelvino
program=$(e2e_scratch_copy "$binary")

# The English of a German text (of the printed table's texts with -p), from
# the catalogue read once.
declare -A english
while IFS=$'\t' read -r context source translation; do
    english["$context|$source"]=$translation
    [[ -n ${english["|$source"]:-} ]] || english["|$source"]=$translation
done < <(/usr/bin/python3 "$e2e_dir/catalogue.py" table "$catalogue")
en() {
    local context=""
    [[ $1 == -p ]] && { context=Mischtabelle; shift; }
    [[ -n ${english["$context|$1"]:-} ]] || { e2e_log "  no English for \"$1\""; return 1; }
    echo "${english["$context|$1"]}"
}
# The access key of a caption: the lower-case letter after its '&'.
key_of() { sed -n 's/.*&\(.\).*/\1/p' <<<"$1" | tr '[:upper:]' '[:lower:]'; }
# The tree (or a file of words) holds no German text the catalogue
# translates.
no_german() { # [--words FILE]
    local found
    if [[ ${1:-} == --words ]]; then
        found=$(/usr/bin/python3 "$e2e_dir/catalogue.py" german "$catalogue" --words <"$2")
    else
        e2e_dump || return 1
        found=$(/usr/bin/python3 "$e2e_dir/catalogue.py" german "$catalogue" <"$e2e_tree_file")
    fi
    [[ -z $found ]] || { e2e_log "  $found"; return 1; }
}
# The tree shows an object with this role and name.
shows() { # ROLE NAME
    e2e_dump || return 1
    awk -F'\t' -v role="$1" -v name="$2" '
        $2 == role && $3 == name && $5 ~ /showing/ { found = 1 } END { exit !found }' \
        "$e2e_tree_file" && return 0
    e2e_log "  no $1 \"$2\""
    return 1
}

# The program started in one language set-up: start LOOK LANGUAGE
# LC_NUMERIC (LOOK 1x or 2x; empty values unset).
start() {
    local saved=("LANG=$LANG" "LC_ALL=$LC_ALL" "LANGUAGE=$LANGUAGE")
    export LANG=en_US.UTF-8
    unset LC_ALL LANGUAGE LC_NUMERIC QT_SCALE_FACTOR
    [[ -z $2 ]] || export LANGUAGE=$2
    [[ -z $3 ]] || export LC_NUMERIC=$3
    [[ $1 == 1x ]] || export QT_SCALE_FACTOR=${1%x}
    look=$1
    e2e_check "$look ${2:-en_US}: the main window appears" e2e_start_app "$program" "$title"
    export "${saved[@]}"
    unset LC_NUMERIC QT_SCALE_FACTOR
    [[ -n $e2e_wid ]] || return 1
    e2e_focus "$e2e_wid" >/dev/null
}
shot() { # WID NAME
    e2e_drawn_anew "$1" && e2e_screenshot "$1" "english-$look-$2" >/dev/null
}
# The main window's menu entry: menu MENU-CAPTION ENTRY-CAPTION (German).
menu() {
    e2e_focus "$e2e_wid" >/dev/null
    xdotool key --delay 100 "alt+$(key_of "$(en "$1")")" "$(key_of "$(en "$2")")"
}
# A window of the program by its English title, pictured, then closed with
# Escape (the dialogs; the help window stays, docked).
secondary() { # NAME GERMAN-TITLE KEYS...
    local name=$1 wanted wid
    wanted=$(en "$2"); shift 2
    "$@"
    wid=$(e2e_wait_window "$wanted")
    e2e_check "$look: the window \"$wanted\" opens" test -n "$wid"
    [[ -n $wid ]] || return 1
    shot "$wid" "$name"
    [[ $look != 1x ]] || e2e_check "$look: \"$wanted\" shows no German" no_german
    [[ $name == hilfe ]] && return 0
    xdotool key Escape
    e2e_only_main_window "$wanted" 30
}
# Every page pictured (and read through the tree at 1x), then the dialogs.
every_window() {
    local page
    for page in "Motorzug / -sturz" "Sprit mixen" "Spritverbrauch"; do
        e2e_check "$look: the tab \"$(en "$page")\" is shown" shows "page tab" "$(en "$page")"
        shot "$e2e_wid" "$(tr -dc 'A-Za-z' <<<"$page")"
        [[ $look != 1x ]] || e2e_check "$look: page \"$(en "$page")\" shows no German" no_german
        xdotool key ctrl+Tab
    done
    secondary optionen Optionen menu "&Programm" "&Optionen"
    secondary info "Info über Trelvino" menu "&Hilfe" "&Info"
    secondary hilfe "Hilfe zu Trelvino" xdotool key F1
}
# Ends the program through its menu (or, where that fails, by a signal, so
# that the next start is alone with its title).
quit() { # [KEYS...]
    if (($#)); then
        e2e_focus "$e2e_wid" >/dev/null && xdotool key --delay 100 "$@"
    else
        menu "&Programm" "Be&enden"
    fi
    e2e_check "$look: the menu's exit ends the program" e2e_app_ended || e2e_stop "$e2e_app_pid"
}
# The result of the thrust-line page, found by its description.
offset_shown() { # DESCRIPTION
    e2e_dump >/dev/null && e2e_result "$1" "$e2e_tree_file"
}

# --- English, 1x: the tree, the pictures, an error box, a printout.
start 1x "" "" || e2e_abort "no main window"
vk=$(en "Versatz des Kopfspants (VK)")
e2e_check "1x: the firewall offset reads 2.6 mm" e2e_equal "2.6 mm" "$(e2e_poll "2.6 mm" offset_shown "$vk")"
every_window

# The mix page; with no default printer Ctrl+P says so in English.
e2e_focus "$e2e_wid" >/dev/null
xdotool key ctrl+Tab
e2e_check "1x: no default printer is chosen" e2e_equal "no system default destination" \
    "$(cups_default)"
xdotool key ctrl+p
box=$(e2e_wait_window "$title" "$e2e_wid")
e2e_check "1x: Ctrl+P without a printer opens an error box" test -n "$box"
if [[ -n $box ]]; then
    shot "$box" fehler
    # The box ends a message with a full stop where it has none.
    message=$(en "Zur Zeit ist kein Standard-Drucker gewählt")
    [[ $message == *. ]] || message+=.
    e2e_check "1x: the box says \"$message\"" shows label "$message"
    e2e_check "1x: the box shows no German" no_german
    xdotool key Return
    e2e_check "1x: Return closes the box" e2e_only_main_window "$title" 30
    e2e_focus "$e2e_wid" >/dev/null
fi

# The printed page: English words at the layout's anchors.
field() { e2e_field "$(en "$1")" "$e2e_tree_file"; }
printed_layout() {
    local total
    total=$(e2e_result "$(en "Gesamtpreis der berechneten Mischung")" "$e2e_tree_file")
    litres() { local p; p=$(en -p "%1 Liter"); echo "${p//%1/$1}"; }
    percent() { local p; p=$(en -p "%1 %"); echo "${p//%1/$1}"; }
    cat <<EOF
centre 1030 -150 $title
left 550 -420 $(en -p Gesamtmenge)
left 550 -480 $(en -p Methanol)
left 550 -540 $(en -p Öl)
centre 945 -360 $(en -p Anteil)
centre 1175 -360 $(en -p Menge)
centre 1405 -360 $(en -p Preis)
right 990 -480 $(percent "$(field "Methanol Anteil %")")
right 990 -540 $(percent "$(field "Öl Anteil %")")
right 1240 -420 $(litres "$(field Gesamtmenge)")
right 1240 -480 $(litres "$(field "Methanol Menge")")
right 1240 -540 $(litres "$(field "Öl Menge")")
right 1450 -420 ${total##* }
right 1450 -480 $(field "Methanol Preis")
right 1450 -540 $(field "Öl Preis")
EOF
}
printed() { # NAME: prints with Ctrl+P into NAME.pdf, the layout expected in NAME.expected
    e2e_dump || return 1
    printed_layout >"$e2e_tmp/$1.expected"
    cups_mark
    xdotool key ctrl+p
    cups_collect_pdf "$e2e_tmp/$1.pdf" &&
        pdftoppm -r 100 -png -singlefile "$e2e_tmp/$1.pdf" "$e2e_out/english-$1"
}
cups_set_default "$pdf_queue"
read -r _ _ origin_x origin_y < <(cups_paper "$pdf_queue")
e2e_check "1x: Ctrl+P prints a PDF" printed page_en
laid_out() { # NAME
    /usr/bin/python3 "$e2e_dir/page_check.py" layout "$e2e_tmp/$1.pdf" "$origin_x" "$origin_y" 3 \
        <"$e2e_tmp/$1.expected" >"$e2e_tmp/$1.check" 2>&1 && return 0
    grep -v '^PASS' "$e2e_tmp/$1.check" | sed 's/^/    /' >&2
    return 1
}
e2e_check "1x: the English page's texts, lines and fills stand where the layout puts them" \
    laid_out page_en
german_printed() { # NAME
    pdftotext "$e2e_tmp/$1.pdf" - 2>/dev/null | tr -s '[:space:]' '\n' >"$e2e_tmp/$1.words"
    [[ -s $e2e_tmp/$1.words ]] || { e2e_log "  no words on the page"; return 1; }
    no_german --words "$e2e_tmp/$1.words"
}
e2e_check "1x: the printed page holds no German word" german_printed page_en
quit

# --- English through LANGUAGE=fr:en, a decimal comma, 2x: the pictures.
start 2x fr:en de_DE.UTF-8 || e2e_abort "no main window at 2x"
e2e_check "2x fr:en: the firewall offset reads 2,6 mm" e2e_equal "2,6 mm" \
    "$(e2e_poll "2,6 mm" offset_shown "$vk")"
every_window
quit

# --- LANGUAGE=fr alone: no language the program has but German.
start 1x fr "" || e2e_abort "no main window in German"
e2e_check "fr: the tab \"Sprit mixen\" is shown" shows "page tab" "Sprit mixen"
e2e_check "fr: the firewall offset reads 2.6 mm" e2e_equal "2.6 mm" \
    "$(e2e_poll "2.6 mm" offset_shown "Versatz des Kopfspants (VK)")"
quit alt+p e

e2e_finish
