#!/usr/bin/env bash
# The real program saves its mix table as a PDF file ("Als PDF speichern …"
# in the Programm menu, and the button of the no-printer box), driven with
# real keys on a private X server, with a private CUPS server for the
# default printer. The documents folder is the one the user's XDG folders
# name; the file dialog offers Spritmix.pdf there and Return saves it.
# Each saved page is checked from the PDF alone (page_check.py layout, to
# 0.1 mm: the file is written straight, its font keeps its metrics): on
# the default printer's A4 paper with its printable corner as the origin,
# the sheet the printout of the same texts came out on; without a printer
# on A4 from the paper's corner, and on Letter where LC_PAPER's paper is
# Letter. An existing file is replaced only after "Ja" to the dialog's
# question. As user nobody, a documents folder that is read-only gets the
# write error box and no file.
#
#   tests/e2e/pdf_save.sh PATH-TO-trelvino BUILD_DIR
#
# Runs as root (cupsd, cups-pdf, setpriv). Prints "N passed, N failed" and
# exits non-zero on any failure; pictures of the pages go to tests/e2e/out/.
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"
# shellcheck source=tests/e2e/print_case.sh
source "$(dirname "$0")/print_case.sh"

binary=${1:?usage: pdf_save.sh PATH-TO-trelvino BUILD_DIR}
title=$e2e_title
dialog_title="Als PDF speichern"

e2e_init pdf_save
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue
read -r _ _ origin_x origin_y < <(cups_paper "$cups_pdf_queue")
e2e_log "the queue's printable area starts at $origin_x,$origin_y mm"

# The user's documents folder, as the desktop's user folders name it.
documents="$HOME/Dokumente"
mkdir -p "$documents" "$XDG_CONFIG_HOME"
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$documents" >"$XDG_CONFIG_HOME/user-dirs.dirs"
saved="$documents/Spritmix.pdf"

e2e_launch_program "$binary" "$title"
xdotool key ctrl+Tab

# --- a window titled TITLE other than the main window and than SKIP
other_window() { # TITLE [SKIP]
    local wid i
    for ((i = 0; i < 50; i++)); do
        for wid in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [[ $wid != "$e2e_wid" && $wid != "${2:-}" ]] && { echo "$wid"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
dialog_wid=""
dialog_opens() {
    dialog_wid=$(other_window "$dialog_title") && e2e_focus "$dialog_wid"
}
# Alt+P, then the item's access key.
menu_save() {
    e2e_focus "$e2e_wid"
    xdotool key --delay 100 alt+p s
    dialog_opens
}
# The file has become a complete PDF (within 10 s).
pdf_saved() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ $(head -c 5 "$saved" 2>/dev/null) == "%PDF-" ]] && pdfinfo "$saved" >/dev/null 2>&1 &&
            return 0
        sleep 0.1
    done
    e2e_log "  no PDF at $saved"
    return 1
}
return_saves() { xdotool key Return && pdf_saved; }
escape_closes() {
    e2e_focus "$dialog_wid" && xdotool key Escape && e2e_only_main_window "$title" 30
}
words_are_text() { pdftotext "$saved" - | grep -q "Gesamtmenge"; }
page_points() {
    LC_ALL=C pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p'
}
info_says() { # PDF FIELD VALUE
    e2e_equal "$3" "$(LC_ALL=C pdfinfo "$1" 2>/dev/null | sed -n "s/^$2: *//p")"
}
# The saved page against the layout, to 0.1 mm: saved_layout NAME X Y ROWS
# < "anchor x y text" lines (the title added here).
saved_layout() {
    local name=$1 x=$2 y=$3 rows=$4
    cp "$saved" "$e2e_tmp/$name.pdf"
    pdftoppm -r 100 -png -singlefile "$saved" "$e2e_out/$e2e_name-$name"
    { echo "centre 1030 -150 $title"; cat; } >"$e2e_tmp/$name.expected"
    PAGE_CHECK_TOLERANCE_MM="0.1 0.1" page_check "$name" layout "$e2e_tmp/$name.pdf" \
        "$x" "$y" "$rows" <"$e2e_tmp/$name.expected" || return 1
    e2e_log "  $(grep '^largest' "$e2e_tmp/$name.layout")"
}

# --- the methanol mix with every row, printed and then saved
type_methanol_mix
read_shown "${methanol_sources[@]}"

cups_mark
xdotool key ctrl+p
e2e_check "printer: Ctrl+P prints a PDF" cups_collect_pdf "$e2e_tmp/printed.pdf"
e2e_check "printer: the menu item opens the file dialog" menu_save
e2e_check "printer: Return saves the offered Spritmix.pdf" \
    return_saves
e2e_check "printer: the sheet the printout came out on" \
    e2e_equal "$(page_points "$e2e_tmp/printed.pdf")" "$(page_points "$saved")"
e2e_check "printer: the page origin at the printable corner, texts, lines and fills to 0.1 mm" \
    saved_layout printer "$origin_x" "$origin_y" 5 < <(methanol_layout nitro additive)
e2e_check "printer: titled for the table" info_says "$saved" Title "$title – Sprit mixen"
e2e_check "printer: the program as its creator" info_says "$saved" Creator "$title"
e2e_check "the dialog is gone" e2e_only_main_window "$title" 30

# --- an existing file: "Nein" keeps it (back in the dialog, Escape), "Ja"
# replaces it
echo "the old file" >"$saved"
question_answered() { # KEY
    local question
    xdotool key Return
    question=$(other_window "$dialog_title" "$dialog_wid") || return 1
    e2e_screenshot "$question" "$e2e_name-question" >/dev/null
    e2e_focus "$question" && xdotool key "$1"
}
e2e_check "replace: the file dialog opens" menu_save
e2e_check "replace: Return asks, \"Nein\" goes back" question_answered Return
e2e_check "replace: Escape closes the dialog" \
    escape_closes
e2e_check "replace: the old file is kept" e2e_equal "the old file" "$(cat "$saved")"
e2e_check "replace: the file dialog opens again" menu_save
e2e_check "replace: Return asks, Alt+J answers \"Ja\"" question_answered alt+j
e2e_check "replace: the file is replaced" pdf_saved

# --- no default printer: the box offers the file; A4 from the paper's corner
cups_no_default
rm -f "$saved"
offer_taken() {
    local box
    e2e_focus "$e2e_wid" && xdotool key ctrl+p
    box=$(other_window "$title") || return 1
    e2e_screenshot "$box" "$e2e_name-no-printer" >/dev/null
    # From OK, the default, to the offered button.
    e2e_focus "$box" && xdotool key Tab space && dialog_opens
}
e2e_check "no printer: the box's button opens the file dialog" offer_taken
e2e_check "no printer: Return saves" return_saves
e2e_check "no printer: an A4 sheet" e2e_equal "595 x 842" "$(page_points "$saved")"
e2e_check "no printer: the page from the paper's corner, to 0.1 mm" \
    saved_layout no_printer 0 0 5 < <(methanol_layout nitro additive)

# --- Letter where the locale's paper is Letter (the program started anew)
e2e_stop "$e2e_app_pid"
rm -f "$saved"
# shellcheck disable=SC2097,SC2098 # the program sees them, not this shell
LC_ALL='' LC_PAPER=en_US.UTF-8 e2e_check "Letter: the program starts again" \
    e2e_start_app "$program" "$title"
e2e_focus "$e2e_wid"
xdotool key ctrl+Tab
e2e_check "Letter: the file dialog opens" menu_save
e2e_check "Letter: Return saves" return_saves
e2e_check "Letter: a Letter sheet" e2e_equal "612 x 792" "$(page_points "$saved")"
pdftoppm -r 100 -png -singlefile "$saved" "$e2e_out/$e2e_name-letter"
e2e_check "Letter: the table's words are text" \
    words_are_text

# --- as user nobody, a read-only documents folder: the write error box
e2e_stop "$e2e_app_pid"
home="$e2e_tmp/nobody"
mkdir -p "$home/runtime" "$home/.config" "$home/Dokumente"
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$home/Dokumente" >"$home/.config/user-dirs.dirs"
chown -R nobody:nogroup "$home"
chmod 700 "$home/runtime"
chmod 555 "$home/Dokumente"
chmod 755 "$e2e_tmp" "$(dirname "$program")"
(cd "$(dirname "$program")" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
    DBUS_SESSION_BUS_ADDRESS= "$program") >"$e2e_tmp/nobody.out" 2>"$e2e_tmp/nobody.err" &
e2e_app_pid=$!
e2e_pids+=("$e2e_app_pid")
e2e_wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
e2e_check "read-only: the program runs as nobody" test -n "$e2e_wid"
e2e_focus "$e2e_wid"
xdotool key ctrl+Tab
refused() {
    local box
    xdotool key Return
    box=$(other_window "$title") || return 1
    e2e_screenshot "$box" "$e2e_name-read-only" >/dev/null
    [[ ! -e "$home/Dokumente/Spritmix.pdf" ]]
}
e2e_check "read-only: the file dialog opens" menu_save
e2e_check "read-only: Return gets the write error box and no file" refused

e2e_finish
