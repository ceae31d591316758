#!/usr/bin/env bash
# The mix table's printer back end through a real CUPS server and a PDF
# printer, driven by the test tool print_demo (no window): the page goes to
# the default printer, cups-pdf writes it out, and print_check compares the
# PDF's word boxes and 254 dpi image with the geometry print_demo reports.
# The sheet follows the default printer's own defaults: an A4 queue, a
# Letter queue (a 612 x 792 pt page), and queues printing landscape, whose
# landscape page comes out turned a quarter anticlockwise onto the paper
# (read back turned by page_check.py, from the report's text anchors). Then the printer's states and the error paths: a queue that
# refuses jobs (the error, and no job), a stopped queue (the job waits and
# is printed once the queue is started), a share that is not a number
# (title-only sheet), the user's own printer options (~/.cups/lpoptions:
# paper, copies, an instance; the job compared with lp's on the same queue,
# and named after the document), a default printer chosen by the user that
# the server does not know (lpoptions, PRINTER, LPDEST), a server that
# answers HTTP 403, 404 or 500, no default printer, no server at all.
# The real program's printing is tested by print_program.sh.
#
#   tests/e2e/print_cups.sh BUILD_DIR
#
# Runs as root (cupsd, cups-pdf). Prints "N passed, N failed" and exits
# non-zero on any failure; TRELVINO_E2E_KEEP=1 keeps the PDFs in
# tests/e2e/out/.
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"

build=${1:?usage: print_cups.sh BUILD_DIR}
demo=$build/tests/print/print_demo
check=$build/tests/print/print_check

e2e_init print_cups
for tool in "$demo" "$check"; do
    [[ -x "$tool" ]] || e2e_abort "$tool is not built"
done
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue
e2e_check "the A4 queue is the default" cups_default_is "$cups_pdf_queue"

# shellcheck disable=SC2054 # the commas are the decimal separator
methanol_fields=(edtMengeGesamtMethanol=5 edtProzentMethanol=70 edtProzentOel=18
    edtProzentNitro=10 edtProzentZusatz=2 edtMengeMethanol=3,5 edtMengeOel=0,9
    edtMengeNitro=0,5 edtMengeZusatz=0,1 edtPreisMengeMethanol=8,75
    edtPreisMengeOel=10,80 edtPreisMengeNitro=20,00 edtPreisMengeZusatz=2,00
    edtZusatz=Rizinus "lblGesamtpreis=Gesamtpreis: 41,55")
# shellcheck disable=SC2054
gasoline_fields=(--benzin edtMengeGesamtBenzin=5 edtMischung=50 edtMengeBenzin=4,9
    edtMengeOelBenzin=0,1 edtPreisBenzin=7,35 edtPreisOelBenzin=1,00
    "lblGesamtpreis=Gesamtpreis: 8,35")
# shellcheck disable=SC2054
three_rows_fields=("${methanol_fields[@]}" edtProzentNitro=0 edtProzentZusatz=0,0)

# Prints with print_demo: print_demo NAME FIELDS... (the PDF lands in
# $e2e_tmp/NAME.pdf, the report in NAME.report, the message in NAME.err).
# print_demo writes the report's numbers with the process's decimal point,
# and print_check reads them with a full stop: it runs in the C locale (the
# texts it prints come from the command line and are the same in any).
demo_print() {
    local name=$1; shift
    cups_mark
    LC_ALL=C.UTF-8 "$demo" --report "$e2e_tmp/$name.report" "$@" 2>"$e2e_tmp/$name.err"
}

# The PDF matches the report: x within 0.3 mm, y within 1 mm (cups-pdf
# re-embeds the font, whose metrics move the word boxes' tops by about
# 0.7 mm).
geometry() {
    local name=$1
    "$check" "$e2e_tmp/$name.report" "$e2e_tmp/$name.pdf" 0.3 1.0 ${texts_only:+texts} \
        >"$e2e_tmp/$name.check" || {
        sed 's/^/    /' "$e2e_tmp/$name.check" >&2; return 1; }
    e2e_log "  $(grep -E 'offsets' "$e2e_tmp/$name.check")"
}

# The first page's size in points as pdfinfo gives it, "W x H".
page_points() {
    LC_ALL=C pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p'
}

# The landscape page on the sheet, read back turned by page_check.py: the
# texts at the report's anchors, the grid's lines and fills.
turned_geometry() {
    local name=$1 turn=${2:-turned} x y rows
    read -r _ x y _ < <(grep '^page ' "$e2e_tmp/$name.report")
    rows=$(($(grep -c '^shape 1 1 240' "$e2e_tmp/$name.report") - 3))
    grep '^text ' "$e2e_tmp/$name.report" |
        sed 's/^text \([^ ]*\) \([^ ]*\) [^ ]* [^ ]* [^ ]* /left \1 \2 /' |
        /usr/bin/python3 "$e2e_dir/page_check.py" layout "$e2e_tmp/$name.pdf" "$x" "$y" "$rows" \
            "$turn" >"$e2e_tmp/$name.check" || {
        grep -v '^PASS' "$e2e_tmp/$name.check" | sed 's/^/    /' >&2; return 1; }
    e2e_log "  $(grep -E '^largest' "$e2e_tmp/$name.check")"
}

# print_and_check NAME "W x H" [turned] FIELDS...: printed, a sheet of that
# size in points, the texts and lines where the report puts them.
print_and_check() {
    local name=$1 points=$2 turned=""; shift 2
    [[ ${1:-} == turned || ${1:-} == upside || ${1:-} == turned-upside ]] &&
        { turned=$1; shift; }
    e2e_check "$name: printed without error" demo_print "$name" "$@" ||
        sed 's/^/    /' "$e2e_tmp/$name.err" >&2
    e2e_check "$name: cups-pdf wrote the PDF" cups_collect_pdf "$e2e_tmp/$name.pdf" || return
    check_page "$name" "$points" ${turned:+"$turned"}
}

check_page() {
    local name=$1 points=$2 turned=${3:-}
    e2e_check "$name: a sheet of $points pt" e2e_equal "$points" "$(page_points "$e2e_tmp/$name.pdf")"
    if [[ -n $turned ]]; then
        e2e_check "$name: geometry of the page turned onto the sheet ($turned)" \
            turned_geometry "$name" "$turned"
    else
        e2e_check "$name: geometry" geometry "$name"
    fi
    pdftoppm -r 60 -png -singlefile "$e2e_tmp/$name.pdf" "$e2e_out/print_cups-$name"
    [[ ${TRELVINO_E2E_KEEP:-0} == 1 ]] && cp "$e2e_tmp/$name.pdf" "$e2e_out/print_cups-$name.pdf"
    return 0
}

print_and_check methanol_five_rows "595 x 842" "${methanol_fields[@]}"
print_and_check methanol_three_rows "595 x 842" "${three_rows_fields[@]}"
print_and_check gasoline "595 x 842" "${gasoline_fields[@]}"

# The printer's own paper and orientation, from its defaults.
cups_add_queue letter -o PageSize=Letter -o media=Letter && cups_set_default "$cups_queue"
print_and_check letter "612 x 792" "${methanol_fields[@]}"
e2e_check "letter: the report names the queue" grep -qx "printer $cups_queue" \
    "$e2e_tmp/letter.report"
cups_add_queue landscape -o orientation-requested-default=4 && cups_set_default "$cups_queue"
print_and_check landscape "595 x 842" turned "${gasoline_fields[@]}"
e2e_check "landscape: the report's page is 297 mm wide" grep -q '^page 0.0000 0.0000 297.04' \
    "$e2e_tmp/landscape.report"
cups_add_queue letter_landscape -o PageSize=Letter -o media=Letter \
    -o orientation-requested-default=4 && cups_set_default "$cups_queue"
print_and_check letter_landscape "612 x 792" turned "${three_rows_fields[@]}"
# A5 is narrower than the table (152 mm from the printable corner), so it
# is tried across, where the whole table fits.
cups_add_queue a5_landscape -o PageSize=A5 -o media=A5 -o orientation-requested-default=4 &&
    cups_set_default "$cups_queue"
print_and_check a5_landscape "421 x 595" turned "${methanol_fields[@]}"

# The printer's reverse turns: reverse landscape gives a landscape page
# turned a quarter clockwise onto the sheet (its top on the paper's right
# edge); reverse portrait the page turned half round. cups-pdf's own
# Ghostscript call turns every page whose text runs upside down back
# upright (a real printer gets the page as drawn): for that queue it is
# told not to.
cups_add_queue reverse_portrait -o orientation-requested-default=6 &&
    cups_set_default "$cups_queue" &&
    sed -n 's/^### Default: \(%s .*\)\/PageByPage\(.*\)/GSCall \1\/None\2/p' \
        /etc/cups/cups-pdf.conf >>"/etc/cups/cups-pdf-$cups_queue.conf"
print_and_check reverse_portrait "595 x 842" upside "${methanol_fields[@]}"
cups_add_queue reverse_landscape -o orientation-requested-default=5 &&
    cups_set_default "$cups_queue"
print_and_check reverse_landscape "595 x 842" turned-upside "${gasoline_fields[@]}"

# Paper narrower than the table: the whole page is drawn shrunk about the
# printable corner until it fits (the report's scale: the printable width
# over the table's 152.15 mm); the texts and lines are checked where the
# shrunk layout puts them.
scale_is() { # NAME WANTED
    local got
    read -r _ _ _ _ _ _ got < <(grep '^page ' "$e2e_tmp/$1.report")
    LC_ALL=C awk -v got="$got" -v wanted="$2" 'BEGIN { exit !((got - wanted) ^ 2 < 2.5e-7) }' ||
        { e2e_log "  scale $got, wanted $2"; return 1; }
}
cups_add_queue a5 -o PageSize=A5 -o media=A5 && cups_set_default "$cups_queue"
print_and_check a5 "421 x 595" "${methanol_fields[@]}"
e2e_check "a5: shrunk to the 148.5 mm sheet" scale_is a5 0.97614
cups_add_queue envelope -o PageSize=EnvDL && cups_set_default "$cups_queue"
print_and_check envelope "312 x 624" "${methanol_fields[@]}"
e2e_check "envelope: shrunk to the 110 mm sheet" scale_is envelope 0.72341
e2e_check "letter: not shrunk" scale_is letter 1
e2e_check "A4: not shrunk" scale_is methanol_five_rows 1

# Paper that only the printer description names: a custom size, which the
# server states neither as media-col-default nor as media-default.
# The PDF page has whole points (283 x 425) and the server fits it onto the
# exact sheet, which moves the lines by up to 0.4 mm: the texts are checked.
cups_add_queue custom -o PageSize=Custom.100x150mm && cups_set_default "$cups_queue"
texts_only=1 print_and_check custom "283.46 x 425.2" "${methanol_fields[@]}"
e2e_check "custom: shrunk to the 100 mm sheet" scale_is custom 0.65725
# A class as the default printer: its first member's paper.
cups_add_queue member_letter -o PageSize=Letter -o media=Letter &&
    cups_c lpadmin -p "$cups_queue" -c "trv_class_$$" &&
    cups_c lpadmin -p "trv_class_$$" -o pdftops-renderer-default=pdftocairo &&
    cups_c cupsenable "trv_class_$$" &&
    cups_c cupsaccept "trv_class_$$" && cups_set_default "trv_class_$$"
print_and_check class "612 x 792" "${gasoline_fields[@]}"

# A queue that refuses jobs: the printout is an error naming the printer
# and the server's reason, and nothing is queued or printed.
cups_add_queue refusing && cups_set_default "$cups_queue" && cups_c cupsreject "$cups_queue"
demo_print refusing "${gasoline_fields[@]}"
e2e_check "refusing: reported as an error" test $? = 1
# The German quotation marks are the message's own.
# shellcheck disable=SC1111
e2e_check "refusing: message" e2e_equal \
    "Der Drucker „${cups_queue}“ hat den Ausdruck abgelehnt: Destination \"${cups_queue}\" is not accepting jobs." \
    "$(cat "$e2e_tmp/refusing.err")"
e2e_check "refusing: nothing queued or printed" cups_nothing_printed

# A stopped queue takes the job and keeps it: no error, the job waits, and
# the page comes out once the queue is started again.
cups_add_queue stopped && cups_set_default "$cups_queue" && cups_c cupsdisable "$cups_queue"
e2e_check "stopped: printed without error" demo_print stopped "${methanol_fields[@]}"
sleep 1
e2e_check "stopped: the job waits in the queue" test "$(cups_pending_jobs "$cups_queue")" = 1
e2e_check "stopped: no PDF yet" test -z "$(cups_new_pdfs)"
cups_c cupsenable "$cups_queue"
e2e_check "stopped, then started: cups-pdf wrote the PDF" \
    cups_collect_pdf "$e2e_tmp/stopped.pdf" && check_page stopped "595 x 842"
cups_default_pdf_queue

# A share that is not a number: the error names it, and the document is
# ended before, so the sheet carries the title alone.
demo_print bad_share "${methanol_fields[@]}" edtProzentNitro=abc
e2e_check "bad share: reported as an error" test $? = 1
e2e_check "bad share: message" \
    e2e_equal "'abc' ist kein gültiger Gleitkommawert." "$(cat "$e2e_tmp/bad_share.err")"
title_only() {
    local words
    words=$(pdftotext "$e2e_tmp/bad_share.pdf" - 2>/dev/null | tr -s ' \n\f' ' ' |
        sed 's/^ //; s/ $//')
    e2e_equal "$e2e_title" "$words"
}
e2e_check "bad share: a sheet is printed" cups_collect_pdf "$e2e_tmp/bad_share.pdf" &&
    e2e_check "bad share: the sheet carries the title alone" title_only

# The user's own options for the default printer (~/.cups/lpoptions, as
# lpoptions writes them; an instance chosen with lpoptions -d): the
# printout takes them as lp does on the same queue. The same PDF printed
# with lp gives the same sheet, and the two jobs carry the same values of
# the options the user set, for the same user (lp also repeats some of
# the printer's own defaults, which the server applies to the program's
# job all the same); the program's job is named after the document. The
# queue's own default is A4 upright.
same_job_as_lp() { # NAME QUEUE OURS THEIRS OPTION...
    local name=$1 queue=$2 ours=$3 theirs=$4
    shift 4
    cups_job_attributes "$queue" "$ours" job-originating-user-name "$@" >"$e2e_tmp/$name.options"
    cups_job_attributes "$queue" "$theirs" job-originating-user-name "$@" \
        >"$e2e_tmp/$name.lp.options"
    sed 's/^/    ours: /' "$e2e_tmp/$name.options" >&2
    (($(wc -l <"$e2e_tmp/$name.options") == $# + 1)) &&
        diff "$e2e_tmp/$name.lp.options" "$e2e_tmp/$name.options" >&2
}
job_named() { # QUEUE JOB NAME
    e2e_equal "job-name = $3" "$(cups_job_attributes "$1" "$2" job-name)"
}
# user_options_case NAME "W x H" SCALE LPOPTIONS-LINES...
user_options_case() {
    local name=$1 points=$2 scale=$3 queue=$cups_pdf_queue ours theirs line options
    shift 3
    mkdir -p "$HOME/.cups"
    for line in "$@"; do printf '%s\n' "${line//Q/$queue}"; done >"$HOME/.cups/lpoptions"
    print_and_check "$name" "$points" "${methanol_fields[@]}"
    e2e_check "$name: shrunk to fit the user's paper" scale_is "$name" "$scale"
    ours=$(cups_last_job "$queue")
    e2e_check "$name: the job is named after the document" \
        job_named "$queue" "$ours" "$e2e_title – Sprit mixen"
    cups_mark
    cups_c lp -t "lp $name" "$e2e_tmp/$name.pdf" >/dev/null
    theirs=$(cups_last_job "$queue")
    e2e_check "$name: lp prints the same PDF" cups_collect_pdf "$e2e_tmp/$name.lp.pdf" &&
        e2e_check "$name: lp's sheet is the program's" e2e_equal "$points" \
            "$(page_points "$e2e_tmp/$name.lp.pdf")"
    # The options set on the lines of the printer or instance chosen.
    mapfile -t options < <(printf '%s\n' "$@" | awk '{ line[NR] = $0 }
        $1 == "Default" { chosen = $2 }
        END { for (n = 1; n <= NR; n++) {
            split(line[n], word, " ")
            if (chosen != "" && word[2] != chosen) continue
            for (i = 3; i in word; i++) { sub(/=.*/, "", word[i]); print word[i] } } }' | sort -u)
    e2e_check "$name: the job's options are lp's" \
        same_job_as_lp "$name" "$queue" "$ours" "$theirs" "${options[@]}"
    rm -f "$HOME/.cups/lpoptions"
}
user_options_case user_page_size "421 x 595" 0.97614 \
    "Dest Q PageSize=A5 copies=2 sides=two-sided-long-edge print-quality=5 ColorModel=Gray"
user_options_case user_media "421 x 595" 0.97614 "Dest Q media=A5 print-color-mode=monochrome"
user_options_case user_instance "612 x 792" 1 "Dest Q copies=2" \
    "Dest Q/brief media=na_letter_8.5x11in number-up=1" "Default Q/brief"

# A default printer chosen by the user that the server does not know: the
# message names it and where it was chosen, and nothing is printed.
# refused_case NAME MESSAGE [VARIABLE=VALUE...]
refused_case() {
    local name=$1 message=$2
    shift 2
    (
        # shellcheck disable=SC2163 # the arguments are the assignments
        [[ $# == 0 ]] || export "$@"
        demo_print "$name" "${gasoline_fields[@]}"
    )
    e2e_check "$name: reported as an error" test $? = 1
    e2e_check "$name: message" e2e_equal "$message" "$(cat "$e2e_tmp/$name.err")"
}
mkdir -p "$HOME/.cups"
last_job=$(cups_last_job "$cups_pdf_queue")
printf '# chosen with lpoptions -d\nDefault trv_gone/brief\n' >"$HOME/.cups/lpoptions"
# shellcheck disable=SC1111 # the German quotation marks are the message's own
refused_case chosen_in_lpoptions "Der Standard-Drucker „trv_gone/brief“, den die Datei $HOME/.cups/lpoptions nennt, ist dem Druckdienst „${CUPS_SERVER}“ nicht bekannt."
e2e_check "chosen_in_lpoptions: no job is created" \
    e2e_equal "$last_job" "$(cups_last_job "$cups_pdf_queue")"
rm -f "$HOME/.cups/lpoptions"
for variable in PRINTER LPDEST; do
    # shellcheck disable=SC1111
    refused_case "chosen_by_$variable" "Der Standard-Drucker „trv_gone“, den die Umgebungsvariable $variable nennt, ist dem Druckdienst „${CUPS_SERVER}“ nicht bekannt." \
        "$variable=trv_gone"
done

# A server that refuses every request with an HTTP error: the message
# names the answer, not a missing default printer.
for status in "403 Forbidden" "404 Not Found" "500 Internal Server Error"; do
    code=${status%% *}
    e2e_spawn /usr/bin/python3 "$e2e_dir/status_server.py" "$code" 60 >"$e2e_tmp/status_$code.port"
    for ((i = 0; i < 50; i++)); do [[ -s "$e2e_tmp/status_$code.port" ]] && break; sleep 0.1; done
    server="127.0.0.1:$(head -n1 "$e2e_tmp/status_$code.port")"
    # shellcheck disable=SC1111
    refused_case "http_$code" \
        "Der Druckdienst „${server}“ antwortet mit dem HTTP-Fehler $code: ${status#* }." \
        "CUPS_SERVER=$server"
done

# The printout refuses with the message and sends nothing.
no_default_printer() {
    local name=$1
    demo_print "$name" "${gasoline_fields[@]}"
    e2e_check "$name: reported as an error" test $? = 1
    e2e_check "$name: message" \
        e2e_equal "Zur Zeit ist kein Standard-Drucker gewählt." "$(cat "$e2e_tmp/$name.err")"
    e2e_check "$name: nothing printed" cups_nothing_printed
}

cups_no_default
e2e_check "no default printer chosen" e2e_equal "no system default destination" \
    "$(cups_default)"
no_default_printer no_default_chosen

# No server at all: the box names the print service, not a missing
# default printer.
cups_stop
demo_print no_server "${gasoline_fields[@]}"
e2e_check "no server: reported as an error" test $? = 1
# shellcheck disable=SC1111 # the German quotation marks are the message's own
e2e_check "no server: the message names the print service" grep -q \
    "^Der Druckdienst „${CUPS_SERVER}“ ist nicht erreichbar: ." "$e2e_tmp/no_server.err"

e2e_finish
