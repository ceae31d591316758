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
# last, a queue that refuses jobs, and no default printer at all.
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

binary=${1:?usage: print_program.sh PATH-TO-trelvino BUILD_DIR}
build=${2:?usage: print_program.sh PATH-TO-trelvino BUILD_DIR}
demo=$build/tests/print/print_demo
broken_module=$build/tests/print/trelvino_printer_needs_absent/trelvino_printer_needs_absent.so
title="Trelvino v1.3.6"
total_description="Gesamtpreis der berechneten Mischung"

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
box_gone() {
    local i
    for ((i = 0; i < 30; i++)); do
        [[ -z $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null |
            grep -vx "$e2e_wid") ]] && return 0
        sleep 0.1
    done
    return 1
}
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

# Which field of the window fills which text of the printout: the
# accessible name of the shown field (or, for the total, the label's
# description) and print_demo's name for the text.
methanol_sources=("Gesamtmenge=edtMengeGesamtMethanol" "Methanol Anteil %=edtProzentMethanol"
    "Öl Anteil %=edtProzentOel" "Nitromethan Anteil %=edtProzentNitro"
    "Zusatz Anteil %=edtProzentZusatz" "Methanol Menge=edtMengeMethanol"
    "Öl Menge=edtMengeOel" "Nitromethan Menge=edtMengeNitro" "Zusatz Menge=edtMengeZusatz"
    "Methanol Preis=edtPreisMengeMethanol" "Öl Preis=edtPreisMengeOel"
    "Nitromethan Preis=edtPreisMengeNitro" "Zusatz Preis=edtPreisMengeZusatz"
    "Zusatz Bezeichnung=edtZusatz")
gasoline_sources=("Gesamtmenge=edtMengeGesamtBenzin" "Mischung: 1 zu=edtMischung"
    "Benzin Menge=edtMengeBenzin" "Öl Menge=edtMengeOelBenzin" "Benzin Preis=edtPreisBenzin"
    "Öl Preis=edtPreisOelBenzin")
declare -A shown

# Reads the texts the window shows (last dump) into `shown`, keyed by
# print_demo's names.
read_shown() {
    local row
    shown=()
    for row in "$@"; do
        shown[${row#*=}]=$(e2e_field "${row%%=*}" "$e2e_tree_file")
    done
    shown[lblGesamtpreis]=$(e2e_result "$total_description" "$e2e_tree_file")
}

# Where the layout puts each text, "anchor x y text", for the methanol
# variant with the optional rows given (nitro, additive, both or none).
methanol_layout() {
    local total=${shown[lblGesamtpreis]} additive_y=-600 row
    cat <<EOF
left 550 -420 Gesamtmenge
left 550 -480 Methanol
left 550 -540 Öl
centre 945 -360 Anteil
centre 1175 -360 Menge
centre 1405 -360 Preis
right 990 -480 ${shown[edtProzentMethanol]} %
right 990 -540 ${shown[edtProzentOel]} %
right 1240 -420 ${shown[edtMengeGesamtMethanol]} Liter
right 1240 -480 ${shown[edtMengeMethanol]} Liter
right 1240 -540 ${shown[edtMengeOel]} Liter
right 1450 -420 ${total/#Gesamtpreis: /}
right 1450 -480 ${shown[edtPreisMengeMethanol]}
right 1450 -540 ${shown[edtPreisMengeOel]}
EOF
    for row in "$@"; do
        case $row in
        nitro)
            additive_y=-660
            printf '%s\n' "left 550 -600 Nitromethan" \
                "right 990 -600 ${shown[edtProzentNitro]} %" \
                "right 1240 -600 ${shown[edtMengeNitro]} Liter" \
                "right 1450 -600 ${shown[edtPreisMengeNitro]}" ;;
        additive)
            printf '%s\n' "left 550 $additive_y ${shown[edtZusatz]}" \
                "right 990 $additive_y ${shown[edtProzentZusatz]} %" \
                "right 1240 $additive_y ${shown[edtMengeZusatz]} Liter" \
                "right 1450 $additive_y ${shown[edtPreisMengeZusatz]}" ;;
        esac
    done
}

gasoline_layout() {
    local total=${shown[lblGesamtpreis]}
    cat <<EOF
left 550 -420 Gesamtmenge
left 550 -480 Benzin
left 550 -540 Öl
centre 945 -360 Teile
centre 1175 -360 Menge
centre 1405 -360 Preis
centre 945 -480 ${shown[edtMischung]}
centre 945 -540 1
right 1240 -420 ${shown[edtMengeGesamtBenzin]} Liter
right 1240 -480 ${shown[edtMengeBenzin]} Liter
right 1240 -540 ${shown[edtMengeOelBenzin]} Liter
right 1450 -420 ${total/#Gesamtpreis: /}
right 1450 -480 ${shown[edtPreisBenzin]}
right 1450 -540 ${shown[edtPreisOelBenzin]}
EOF
}

# The same texts printed by print_demo, which draws through the program's
# printer back end without a window, through the same queue and on the
# same display (the text widths come from the platform's font engine):
# NAME.demo.pdf, and NAME.report with the page origin the back end chose.
# It runs in the C locale: it writes the report's numbers with the
# process's decimal point.
demo_print() {
    local name=$1; shift
    local args=("$@") field
    for field in "${!shown[@]}"; do args+=("$field=${shown[$field]}"); done
    cups_mark
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$demo" --report "$e2e_tmp/$name.report" "${args[@]}" \
        2>"$e2e_tmp/$name.demo.err" || { cat "$e2e_tmp/$name.demo.err" >&2; return 1; }
    cups_collect_pdf "$e2e_tmp/$name.demo.pdf"
}

# page_check.py, its output kept in NAME.MODE and shown on a failure.
page_check() {
    local name=$1 mode=$2; shift 2
    /usr/bin/python3 "$e2e_dir/page_check.py" "$mode" "$@" >"$e2e_tmp/$name.$mode" || {
        grep -v '^PASS' "$e2e_tmp/$name.$mode" | sed 's/^/    /' >&2; return 1; }
}

# The PDF against the layout, from the page origin the back end reported:
# layout_check NAME ROWS < "anchor x y text" lines (the title added here).
layout_check() {
    local name=$1 rows=$2 x y
    read -r _ x y _ < <(grep '^page ' "$e2e_tmp/$name.report")
    { echo "centre 1030 -150 $title"; cat; } >"$e2e_tmp/$name.expected"
    page_check "$name" layout "$e2e_tmp/$name.pdf" "$x" "$y" "$rows" $turned \
        <"$e2e_tmp/$name.expected" || return 1
    e2e_log "  $(grep '^largest' "$e2e_tmp/$name.layout")"
    cp "$e2e_tmp/$name.layout" "$e2e_out/print_program-$name.layout.txt"
}

# The page origin is the corner of the printable area the queue's PPD
# states.
origin_is_printable_area() {
    local x y
    read -r _ x y _ < <(grep '^page ' "$e2e_tmp/$1.report")
    LC_ALL=C awk -v x="$x" -v y="$y" -v px="$origin_x" -v py="$origin_y" 'BEGIN {
        exit !((x - px) ^ 2 + (y - py) ^ 2 < 0.0001) }' || {
        e2e_log "  page origin at $x,$y mm, printable area from $origin_x,$origin_y mm"
        return 1; }
}

# Ctrl+P, then the checks of the page: print_case NAME ROWS LAYOUT-FUNCTION
# [ARGS...] (ARGS go to the layout function). The sheet is page_size
# points; with turned=turned it holds a landscape page turned a quarter
# anticlockwise (the origin is checked against the PPD for upright pages).
print_case() {
    local name=$1 rows=$2 layout=$3; shift 3
    local demo_args=()
    [[ $layout == gasoline_layout ]] && demo_args=(--benzin)
    cups_mark
    xdotool key ctrl+p
    e2e_check "$name: Ctrl+P prints a PDF" cups_collect_pdf "$e2e_tmp/$name.pdf" || return
    pdftoppm -r 100 -png -singlefile "$e2e_tmp/$name.pdf" "$e2e_out/print_program-$name"
    e2e_check "$name: print_demo prints the shown texts" \
        demo_print "$name" "${demo_args[@]}" || return
    e2e_check "$name: texts, lines and fills where the layout puts them" \
        layout_check "$name" "$rows" < <("$layout" "$@")
    e2e_check "$name: the same page as print_demo's for the shown texts" \
        page_check "$name" same "$e2e_tmp/$name.pdf" "$e2e_tmp/$name.demo.pdf"
    e2e_check "$name: a sheet of $page_size pt" e2e_equal "$page_size" \
        "$(LC_ALL=C pdfinfo "$e2e_tmp/$name.pdf" | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p')"
    [[ -z $turned ]] || return 0
    e2e_check "$name: the page origin is the printable area's corner" \
        origin_is_printable_area "$name"
}
page_size="595 x 842"
turned=""

# --- methanol: five rows, then without nitromethane, then without additive
e2e_check "Sprit mixen: Tab reaches the total" e2e_tab_to text "Gesamtmenge"
for row in "Gesamtmenge=5" "Methanol Preis/Liter=2,50" "Öl Anteil %=18" "Öl Preis/Liter=12" \
    "Nitromethan Anteil %=10" "Nitromethan Preis/Liter=40" "Zusatz Bezeichnung=Rizinus" \
    "Zusatz Anteil %=2" "Zusatz Preis/Liter=20"; do
    e2e_check "type ${row#*=} into \"${row%%=*}\"" e2e_type "${row%%=*}" "${row#*=}"
done
e2e_check "the methanol mix is computed" \
    e2e_wait_result "$total_description" "Gesamtpreis: 41,55"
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

# --- the printer's own paper and orientation: Letter, landscape
cups_add_queue letter_landscape -o PageSize=Letter -o media=Letter \
    -o orientation-requested-default=4 && cups_set_default "$cups_queue"
page_size="612 x 792" turned=turned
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

# With a default printer again, the next Ctrl+P prints normally.
cups_default_pdf_queue
cups_mark
xdotool key ctrl+p
e2e_check "printer back: Ctrl+P prints again" cups_collect_pdf "$e2e_tmp/again.pdf"

e2e_finish
