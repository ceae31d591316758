#!/usr/bin/env bash
# The real program prints its mix table through a private CUPS server to a
# cups-pdf default printer. It runs from a scratch folder on a private X
# server; a methanol mix and then a gasoline mix are typed with real keys,
# each printed with Ctrl+P. Every PDF is checked against the page layout
# from the PDF alone (page_check.py layout: texts at their anchors, x within
# 0.3 mm, y within 1 mm, nothing else on the page, grid lines, pen widths
# and fills), and against the page the test tool print_demo prints through
# the same back end and queue for the texts the accessibility tree showed
# (page_check.py same: the same words in the same boxes, the same picture).
# The page origin must be the printable area's corner the queue's PPD
# states. A queue whose defaults are Letter and landscape gets a 792 x 612
# pt page with the same layout.
# The error boxes, each closed with Return, after which the program carries
# on and nothing is queued: first, before anything is printed, a printer
# module that cannot load (a library it needs is missing) gives the
# loader's reason, and once the module is mended the next Ctrl+P prints;
# last, a queue that refuses jobs, no default printer at all, and a default
# printer chosen in the user's options file that the server does not know.
# The user's own A5 paper across for the printer (~/.cups/lpoptions) is
# printed on like the printer's own.
#
#   tests/e2e/print_program.sh PATH-TO-trelvino BUILD_DIR
#
# Runs as root (cupsd, cups-pdf). Prints "N passed, N failed" and exits
# non-zero on any failure; pictures of the pages go to tests/e2e/out/.
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"
# shellcheck source=tests/e2e/print_case.sh
source "$(dirname "$0")/print_case.sh"

binary=${1:?usage: print_program.sh PATH-TO-trelvino BUILD_DIR}
build=${2:?usage: print_program.sh PATH-TO-trelvino BUILD_DIR}
demo=$build/tests/print/print_demo
broken_module=$build/tests/print/trelvino_printer_needs_absent/trelvino_printer_needs_absent.so
title=$e2e_title

e2e_init print_program
[[ -x "$demo" ]] || e2e_abort "$demo is not built"
[[ -e "$broken_module" ]] || e2e_abort "$broken_module is not built"
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue
e2e_check "the A4 queue is the default" cups_default_is "$cups_pdf_queue"
read -r _ _ origin_x origin_y < <(cups_paper "$cups_pdf_queue")
e2e_log "the queue's printable area starts at $origin_x,$origin_y mm"

e2e_launch_program "$binary" "$title"
xdotool key ctrl+Tab

# The error box: a second window with the program's title whose label
# starts with PREFIX and holds FRAGMENT (or, with none, says PREFIX
# exactly); Return closes it. Nothing may be
# queued or printed, and the program goes on.
box_wid=""
find_box() {
    local wid i
    box_wid=""
    for ((i = 0; i < 50; i++)); do
        for wid in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            [[ $wid != "$e2e_wid" ]] && { box_wid=$wid; return 0; }
        done
        sleep 0.1
    done
    return 1
}
box_says() { # PREFIX FRAGMENT
    local got i
    for ((i = 0; i < 30; i++)); do
        e2e_dump && got=$(awk -F'\t' -v prefix="$1" -v part="$2" '$2 == "label" &&
            index($3, prefix) == 1 && (part == "" ? $3 == prefix : index($3, part)) &&
            $5 ~ /showing/ { print $3 }' \
            "$e2e_tree_file")
        [[ -n $got ]] && { e2e_log "  the box says: $got"; return 0; }
        sleep 0.1
    done
    e2e_log "  no label \"$1...$2...\" in the tree"
    return 1
}
box_gone() { e2e_only_main_window "$title" 30; }
error_box_case() { # NAME PREFIX FRAGMENT
    local name=$1
    cups_mark
    xdotool key ctrl+p
    e2e_check "$name: a second window titled \"$title\" opens" find_box
    e2e_check "$name: the box says \"$2${3:+...$3...}\"" box_says "$2" "$3"
    if [[ -n $box_wid ]]; then
        e2e_screenshot "$box_wid" "print_program-$name" >/dev/null
        e2e_focus "$box_wid"
        xdotool key Return
    fi
    e2e_check "$name: Return closes the box" box_gone
    e2e_check "$name: nothing is queued or printed" cups_nothing_printed
    e2e_check "$name: the program still runs" e2e_alive "$e2e_app_pid"
    e2e_focus "$(e2e_root_window)"
    e2e_focus "$e2e_wid"
}

# --- a printer module that does not load: the loader's reason in the box
module="$(dirname "$program")/trelvino-printer.so"
mv "$module" "$module.good" && cp "$broken_module" "$module"
error_box_case broken_module "Das Druckmodul $module lässt sich nicht laden: libtrelvino-absent.so: " \
    "Shared-Object-Datei"
mv "$module.good" "$module"

page_size="595 x 842"
turned=""

# --- methanol: five rows, then without nitromethane, then without additive
type_methanol_mix
e2e_fields_show "Methanol Anteil %=70" "Methanol Menge=3,5" "Öl Menge=0,9" \
    "Nitromethan Menge=0,5" "Zusatz Menge=0,1" "Methanol Preis=8,75" "Öl Preis=10,80" \
    "Nitromethan Preis=20,00" "Zusatz Preis=2,00" "Methanol Preis/Liter=2,50" \
    "Öl Preis/Liter=12,00" "Nitromethan Preis/Liter=40,00" "Zusatz Preis/Liter=20,00"
read_shown "${methanol_sources[@]}"
print_case methanol_five_rows 5 methanol_layout nitro additive

e2e_check "type 0 into \"Nitromethan Anteil %\"" e2e_type "Nitromethan Anteil %" 0
e2e_check "the mix without nitromethane is computed" \
    e2e_wait_result "$total_description" "Gesamtpreis: 22,80"
read_shown "${methanol_sources[@]}"
print_case methanol_four_rows 4 methanol_layout additive

e2e_check "type 0 into \"Zusatz Anteil %\"" e2e_type "Zusatz Anteil %" 0
e2e_check "the mix without additive is computed" \
    e2e_wait_result "$total_description" "Gesamtpreis: 21,05"
read_shown "${methanol_sources[@]}"
print_case methanol_three_rows 3 methanol_layout

# --- gasoline: the kind's radio buttons end the tab order; an arrow key
# moves the check from Methanol to Benzin.
e2e_check "Tab reaches the Methanol button" e2e_tab_to "radio button" Methanol
xdotool key Right
benzin_checked() {
    e2e_dump && e2e_has_state checked "$(e2e_states "radio button" Benzin "" "$e2e_tree_file")"
}
e2e_check "the arrow key checks Benzin" benzin_checked
for row in "Benzin Preis/Liter=1,5" "Öl Preis/Liter=10"; do
    e2e_check "type ${row#*=} into \"${row%%=*}\"" e2e_type "${row%%=*}" "${row#*=}"
done
e2e_check "the gasoline mix is computed" \
    e2e_wait_result "$total_description" "Gesamtpreis: 8,35"
e2e_fields_show "Gesamtmenge=5" "Mischung: 1 zu=50" "Benzin Menge=4,9" "Öl Menge=0,1" \
    "Benzin Preis=7,35" "Öl Preis=1,00" "Benzin Preis/Liter=1,50" "Öl Preis/Liter=10,00"
read_shown "${gasoline_sources[@]}"
print_case gasoline 3 gasoline_layout

# --- the user's own options for the printer (~/.cups/lpoptions, as
# lpoptions -p writes them): A5 paper across on a queue whose own default
# is A4 upright (across, the table fits without shrinking)
mkdir -p "$HOME/.cups"
printf 'Dest %s PageSize=A5 orientation-requested=4 copies=2\n' "$cups_pdf_queue" \
    >"$HOME/.cups/lpoptions"
page_size="421 x 595" turned=turned
print_case gasoline_user_a5_landscape 3 gasoline_layout
rm -f "$HOME/.cups/lpoptions"

# --- the printer's own paper and orientation: Letter, landscape
cups_add_queue letter_landscape -o PageSize=Letter -o media=Letter \
    -o orientation-requested-default=4 && cups_set_default "$cups_queue"
page_size="612 x 792"
print_case gasoline_letter_landscape 3 gasoline_layout

# --- a queue that refuses jobs: its name and the server's reason
cups_add_queue refusing && cups_set_default "$cups_queue" && cups_c cupsreject "$cups_queue"
# shellcheck disable=SC1111 # the German quotation marks are the message's own
error_box_case refusing "Der Drucker „${cups_queue}“ hat den Ausdruck abgelehnt: " "$cups_queue"

# --- no default printer
cups_no_default
e2e_check "no default printer is chosen" e2e_equal "no system default destination" \
    "$(cups_default)"
error_box_case no_printer "Zur Zeit ist kein Standard-Drucker gewählt." ""

# --- a default printer the user chose that the server does not know
printf 'Default trv_gone\n' >"$HOME/.cups/lpoptions"
# shellcheck disable=SC1111 # the German quotation marks are the message's own
error_box_case chosen_unknown "Der Standard-Drucker „trv_gone“, den die Datei $HOME/.cups/lpoptions nennt, ist dem Druckdienst „${CUPS_SERVER}“ nicht bekannt." ""
rm -f "$HOME/.cups/lpoptions"

# With a default printer again, the next Ctrl+P prints normally.
cups_default_pdf_queue
cups_mark
xdotool key ctrl+p
e2e_check "printer back: Ctrl+P prints again" cups_collect_pdf "$e2e_tmp/again.pdf"

e2e_finish
