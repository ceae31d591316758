#!/bin/bash
# End-to-end check of the mix table printout through a real CUPS server and
# a PDF printer: the program's printer back end (driven by print_demo) sends
# the page to the default printer, cups-pdf writes it out, and print_check
# compares the PDF's word boxes and 254 dpi image with the layout. Then the
# error paths: a bad share (title-only sheet), no default printer, no server.
#
#   tests/e2e/print_cups.sh [BUILD_DIR]      (default: $TRELVINO_BUILD_DIR or build)
#
# Runs as root on Debian 12 with these packages (installed here when missing):
PACKAGES="cups printer-driver-cups-pdf poppler-utils fonts-liberation"
# It starts its own cupsd with a private configuration, spool and socket, so
# a system CUPS (if any) is neither used nor changed, and stops it at the end.
# cups-pdf writes into the folder its system configuration names (Debian:
# root's ~/PDF); the files this run makes there are moved into the scratch
# folder. TRELVINO_E2E_KEEP=1 keeps the scratch folder (PDFs, PNGs, logs).
# Prints "N passed, N failed" and exits non-zero on any failure.

set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-${TRELVINO_BUILD_DIR:-$repo/build}}
demo=$build/tests/print/print_demo
check=$build/tests/print/print_check

passed=0
failed=0
pass() { echo "PASS $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }
expect() { # expect NAME COMMAND...
    local name=$1; shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}

# --- prerequisites ---------------------------------------------------------
if [ "$(id -u)" != 0 ]; then
    echo "print_cups.sh: must run as root (cupsd, cups-pdf)" >&2
    exit 2
fi
missing=0
for tool in cupsd lpadmin lpstat pdftotext pdftoppm fc-match; do
    command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || missing=1
done
[ -e /usr/lib/cups/backend/cups-pdf ] || missing=1
fc-match Arial 2>/dev/null | grep -q Liberation || missing=1
if [ "$missing" = 1 ]; then
    echo "installing $PACKAGES"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $PACKAGES >/dev/null || {
        echo "print_cups.sh: cannot install $PACKAGES" >&2
        exit 2
    }
fi
for program in "$demo" "$check"; do
    [ -x "$program" ] || { echo "print_cups.sh: $program not built" >&2; exit 2; }
done

# --- a private CUPS server -------------------------------------------------
scratch=$(mktemp -d /tmp/trelvino-print-e2e.XXXXXX)
chmod 755 "$scratch"
mkdir -p "$scratch"/{etc/ppd,spool/tmp,state,cache,log,home,run,out}
chmod 700 "$scratch/run"
cupsd_pid=

stop_cupsd() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
        cupsd_pid=
    fi
}
cleanup() {
    stop_cupsd
    if [ "${TRELVINO_E2E_KEEP:-0}" = 1 ]; then
        echo "kept $scratch"
    else
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT

cat >"$scratch/etc/cupsd.conf" <<EOF
Listen $scratch/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$scratch/etc/cups-files.conf" <<EOF
ServerRoot $scratch/etc
RequestRoot $scratch/spool
TempDir $scratch/spool/tmp
StateDir $scratch/state
CacheDir $scratch/cache
AccessLog $scratch/log/access_log
ErrorLog $scratch/log/error_log
PageLog $scratch/log/page_log
SystemGroup root lpadmin
EOF

# Clients talk to this server only, with no destination of their own.
export CUPS_SERVER=$scratch/cups.sock
export HOME=$scratch/home
export XDG_RUNTIME_DIR=$scratch/run
export QT_QPA_PLATFORM=offscreen
unset LPDEST PRINTER

setsid /usr/sbin/cupsd -f -c "$scratch/etc/cupsd.conf" -s "$scratch/etc/cups-files.conf" \
    >"$scratch/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
done
expect "cupsd runs" sh -c 'lpstat -r | grep -q "is running"'

lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null &&
    lpadmin -p PDF -o pdftops-renderer-default=pdftocairo &&
    lpadmin -d PDF
expect "PDF queue is the default" sh -c 'lpstat -d | grep -q ": PDF$"'

# Where cups-pdf writes root's jobs.
out_pattern=$(sed -n 's/^Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
root_home=$(getent passwd root | cut -d: -f6)
out_dir=${out_pattern:-/var/spool/cups-pdf/\$\{USER\}}
out_dir=${out_dir//\$\{HOME\}/$root_home}
out_dir=${out_dir//\$\{USER\}/root}

# Waits for the queue to empty and moves the PDF that appeared since the
# marker to $1; fails when none came.
collect_pdf() {
    local target=$1 newest=
    for _ in $(seq 200); do
        [ -z "$(lpstat -o 2>/dev/null)" ] && break
        sleep 0.1
    done
    for _ in $(seq 50); do
        newest=$(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$scratch/marker" \
            -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
        [ -n "$newest" ] && break
        sleep 0.1
    done
    [ -n "$newest" ] && mv "$newest" "$target"
}

methanol_fields=(edtMengeGesamtMethanol=5 edtProzentMethanol=70 edtProzentOel=18
    edtProzentNitro=10 edtProzentZusatz=2 edtMengeMethanol=3,5 edtMengeOel=0,9
    edtMengeNitro=0,5 edtMengeZusatz=0,1 edtPreisMengeMethanol=8,75
    edtPreisMengeOel=10,80 edtPreisMengeNitro=20,00 edtPreisMengeZusatz=2,00
    edtZusatz=Rizinus "lblGesamtpreis=Gesamtpreis: 41,55")
gasoline_fields=(--benzin edtMengeGesamtBenzin=5 edtMischung=50 edtMengeBenzin=4,9
    edtMengeOelBenzin=0,1 edtPreisBenzin=7,35 edtPreisOelBenzin=1,00
    "lblGesamtpreis=Gesamtpreis: 8,35")
three_rows_fields=("${methanol_fields[@]}" edtProzentNitro=0 edtProzentZusatz=0,0)

# print_and_check NAME FIELDS...: prints through the default printer and
# checks the PDF (x within 0.3 mm, y within 1 mm: cups-pdf re-embeds the
# font, whose new metrics move the word boxes' tops by about 0.7 mm).
print_and_check() {
    local name=$1; shift
    touch "$scratch/marker"
    sleep 0.01
    if "$demo" --report "$scratch/$name.report" "$@" 2>"$scratch/$name.err"; then
        pass "$name: printed without error"
    else
        fail "$name: print_demo failed: $(cat "$scratch/$name.err")"
        return
    fi
    if ! collect_pdf "$scratch/$name.pdf"; then
        fail "$name: no PDF from cups-pdf"
        return
    fi
    pass "$name: PDF written"
    pdftoppm -r 100 -png -singlefile "$scratch/$name.pdf" "$scratch/$name" 2>/dev/null
    if "$check" "$scratch/$name.report" "$scratch/$name.pdf" 0.3 1.0 >"$scratch/$name.check"; then
        pass "$name: geometry ($(grep -E 'offsets|passed' "$scratch/$name.check" | tr '\n' ' '))"
    else
        fail "$name: geometry"
        sed 's/^/    /' "$scratch/$name.check"
    fi
}

print_and_check methanol_five_rows "${methanol_fields[@]}"
print_and_check methanol_three_rows "${three_rows_fields[@]}"
print_and_check gasoline "${gasoline_fields[@]}"

# A share that is not a number: the error names it, and the document is
# ended before, so the sheet carries the title alone.
touch "$scratch/marker"
sleep 0.01
"$demo" "${methanol_fields[@]}" edtProzentNitro=abc 2>"$scratch/bad.err"
status=$?
expect "bad share: reported as an error" [ "$status" = 1 ]
expect "bad share: message" [ "$(cat "$scratch/bad.err")" = "'abc' ist kein gültiger Gleitkommawert." ]
if collect_pdf "$scratch/bad_share.pdf"; then
    words=$(pdftotext "$scratch/bad_share.pdf" - 2>/dev/null | tr -s ' \n\f' ' ' | sed 's/^ //; s/ $//')
    expect "bad share: sheet with the title alone (got \"$words\")" [ "$words" = "Trelvino v1.3.6" ]
else
    fail "bad share: no title sheet printed"
fi
expect "bad share: no job left in the queue" [ -z "$(lpstat -o 2>/dev/null)" ]

# no_default_printer NAME: the printout refuses with the message and sends nothing.
no_default_printer() {
    local name=$1
    touch "$scratch/marker"
    sleep 0.01
    "$demo" "${gasoline_fields[@]}" 2>"$scratch/$name.err"
    local status=$?
    expect "$name: reported as an error" [ "$status" = 1 ]
    expect "$name: message" [ "$(cat "$scratch/$name.err")" = "Zur Zeit ist kein Standard-Drucker gewählt." ]
    sleep 0.5
    expect "$name: nothing printed" [ -z "$(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$scratch/marker" 2>/dev/null)" ]
}

# A queue exists, but none is chosen as the default.
lpadmin -x PDF
lpadmin -p Entwurf -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
expect "no default chosen" sh -c '! lpstat -d 2>/dev/null | grep -q "destination:"'
no_default_printer no_default_chosen

stop_cupsd
no_default_printer no_server

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
