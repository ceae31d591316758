# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # the sourcing script sets and reads these
# The real program's printout checked page by page, shared by the scripts
# that print with it: sourced after lib.sh and cups.sh, once the program
# runs (e2e_launch_program) and with `title`, `demo` (print_demo) and the
# queue's printable corner (`origin_x`, `origin_y`, from cups_paper) set.
# type_methanol_mix types the example methanol mix; print_case types
# Ctrl+P, collects the PDF, prints the texts the window shows through
# print_demo as well, and checks the sheet's size, the layout's texts,
# lines and fills, and the page origin.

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
# The total's label, found by its description.
total_description="Gesamtpreis der berechneten Mischung"

# Types the example methanol mix with every row into the fuel mix page
# (shown, the focus on it): 5 litres, 18 % oil, 10 % nitromethane, 2 % of
# the additive "Rizinus", and their prices, which come to 41,55.
type_methanol_mix() {
    local row
    e2e_check "Sprit mixen: Tab reaches the total" e2e_tab_to text "Gesamtmenge"
    for row in "Gesamtmenge=5" "Methanol Preis/Liter=2,50" "Öl Anteil %=18" "Öl Preis/Liter=12" \
        "Nitromethan Anteil %=10" "Nitromethan Preis/Liter=40" "Zusatz Bezeichnung=Rizinus" \
        "Zusatz Anteil %=2" "Zusatz Preis/Liter=20"; do
        e2e_check "type ${row#*=} into \"${row%%=*}\"" e2e_type "${row%%=*}" "${row#*=}"
    done
    e2e_check "the methanol mix is computed" \
        e2e_wait_result "$total_description" "Gesamtpreis: 41,55"
}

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
    page_check "$name" layout "$e2e_tmp/$name.pdf" "$x" "$y" "$rows" ${turned:+"$turned"} \
        <"$e2e_tmp/$name.expected" || return 1
    e2e_log "  $(grep '^largest' "$e2e_tmp/$name.layout")"
    cp "$e2e_tmp/$name.layout" "$e2e_out/$e2e_name-$name.layout.txt"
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
    pdftoppm -r 100 -png -singlefile "$e2e_tmp/$name.pdf" "$e2e_out/$e2e_name-$name"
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
