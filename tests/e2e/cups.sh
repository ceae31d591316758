# shellcheck shell=bash
# A private CUPS server for the printing tests, sourced after lib.sh and
# started after e2e_init: its own configuration, spool and socket inside the
# scratch folder (a system CUPS, if any, is neither used nor changed),
# cups-pdf queues with other defaults (paper, orientation, refusing or
# stopped), and the PDFs they write collected one job at a time. The server
# is stopped by lib.sh's cleanup.
#
# Every queue has a name of its own to this run (libcups reads the local
# /etc/cups/ppd/NAME.ppd even for a private server, so a common name could
# hide a fault), and its own output folder: cups-pdf reads its configuration
# from /etc/cups only, /etc/cups/cups-pdf-NAME.conf for a queue with the URI
# cups-pdf:/NAME, and without one it writes into root's ~/PDF. The cleanup
# removes these files again.
# shellcheck disable=SC2154 # e2e_tmp, e2e_pids, e2e_name: lib.sh's, sourced first

cups_dir=""
cups_queues=() # every queue this run made
cups_queue=""  # the one made last
# The client tools answer in the user's language; the checks read English.
cups_c() { LC_ALL=C "$@"; }
cups_ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

# Whether this machine has what the printing tests need.
cups_available() {
    local tool
    for tool in /usr/sbin/cupsd lpadmin lpstat lpoptions pdftotext pdftoppm; do
        command -v "$tool" >/dev/null || { e2e_log "missing $tool"; return 1; }
    done
    [[ -e /usr/lib/cups/backend/cups-pdf ]] || { e2e_log "missing cups-pdf"; return 1; }
    [[ $(id -u) == 0 ]] || { e2e_log "cupsd and cups-pdf need root"; return 1; }
}

# Starts cupsd and points every CUPS client of this script (the program
# included) at it; returns once it answers.
cups_start() {
    local i
    cups_dir="$e2e_tmp/cups"
    # The filters run as the lp user and must reach the spool.
    chmod 755 "$e2e_tmp"
    mkdir -p "$cups_dir"/{etc/ppd,spool/tmp,state,cache,log}
    cat >"$cups_dir/etc/cupsd.conf" <<EOF
Listen $cups_dir/cups.sock
LogLevel info
# Job states are written at once, so that a server killed on purpose comes
# back with the queue as it was (the default waits 30 s).
DirtyCleanInterval 0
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
    cat >"$cups_dir/etc/cups-files.conf" <<EOF
ServerRoot $cups_dir/etc
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
StateDir $cups_dir/state
CacheDir $cups_dir/cache
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
SystemGroup root lpadmin
EOF
    export CUPS_SERVER="$cups_dir/cups.sock"
    e2e_spawn /usr/sbin/cupsd -f -c "$cups_dir/etc/cupsd.conf" \
        -s "$cups_dir/etc/cups-files.conf" >"$cups_dir/log/cupsd.out" 2>&1
    cups_pid=${e2e_pids[-1]}
    # Runs before lib.sh's cleanup, which stops the server.
    trap 'cups_cleanup; e2e_cleanup' EXIT
    for ((i = 0; i < 100; i++)); do
        cups_c lpstat -r 2>/dev/null | grep -q "is running" && return 0
        sleep 0.05
    done
    e2e_log "cupsd did not start:"; cat "$cups_dir/log/cupsd.out" >&2
    return 1
}

# Stops the server early (for the "no server" case); the cleanup then
# finds it gone.
cups_stop() {
    e2e_stop "$cups_pid"
}

# Removes the configuration files of this run's queues.
cups_cleanup() {
    local name
    for name in "${cups_queues[@]}"; do
        rm -f "/etc/cups/cups-pdf-$name.conf"
    done
    cups_queues=()
}

# Adds a cups-pdf queue named after this script, its process and WHAT, and
# sets cups_queue to that name: cups_add_queue WHAT [lpadmin options...].
# Its PDFs land in $cups_dir/out/NAME. The pdftocairo renderer keeps the
# PDF's text readable and in place; the default renderer garbles it.
cups_add_queue() {
    local name="trv_${e2e_name}_$$_$1" out
    shift
    out="$cups_dir/out/$name"
    mkdir -p "$out" && chmod 1777 "$out"
    cups_queues+=("$name")
    echo "Out $out" >"/etc/cups/cups-pdf-$name.conf"
    cups_c lpadmin -p "$name" -v "cups-pdf:/$name" -E -m "$cups_ppd" 2>/dev/null &&
        cups_c lpadmin -p "$name" -o pdftops-renderer-default=pdftocairo "$@" || return
    cups_queue=$name
}

# A port on 127.0.0.1 that nobody listens on: one the kernel just gave out
# and took back.
cups_free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# An IPP Everywhere printer (ippeveprinter) on a free local port and a
# driverless queue for it, named as cups_add_queue names its queues:
# cups_add_everywhere_queue WHAT [lpadmin options...]. The printer takes
# PDF and keeps each document it receives in $cups_dir/out/NAME, where
# cups_collect_pdf finds it; its "printing" is /bin/true, done at once.
# ippeveprinter will not start without a system bus to reach the DNS-SD
# service on; a private bus of this run's own is enough (nothing needs to
# be announced, the queue names the printer's address).
cups_add_everywhere_queue() {
    local name="trv_${e2e_name}_$$_$1" out bus="$e2e_tmp/system_bus" port i
    shift
    command -v ippeveprinter >/dev/null || { e2e_log "missing ippeveprinter"; return 1; }
    out="$cups_dir/out/$name"
    mkdir -p "$out" && chmod 755 "$out"
    if [[ ! -S $bus ]]; then
        e2e_spawn dbus-daemon --session --nofork --address="unix:path=$bus" 2>/dev/null
        for ((i = 0; i < 100; i++)); do [[ -S $bus ]] && break; sleep 0.05; done
    fi
    port=$(cups_free_port)
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$bus" e2e_spawn ippeveprinter -r off -k -c /bin/true \
        -d "$out" -p "$port" -f application/pdf -n localhost "$name" \
        >"$cups_dir/log/$name.log" 2>&1
    for ((i = 0; i < 100; i++)); do
        (: <>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        sleep 0.05
    done
    cups_c lpadmin -p "$name" -v "ipp://localhost:$port/ipp/print" -m everywhere -E "$@" || {
        e2e_log "no queue for ippeveprinter:"; cat "$cups_dir/log/$name.log" >&2; return 1; }
    cups_queue=$name
}

# Makes a queue the server's default printer.
cups_set_default() {
    cups_c lpadmin -d "$1" && cups_c lpoptions -d "$1" >/dev/null
}

# A cups-pdf queue with the PPD's defaults (A4 portrait) as the default
# printer; cups_pdf_queue holds its name.
cups_default_pdf_queue() {
    [[ -n ${cups_pdf_queue:-} ]] || { cups_add_queue pdf && cups_pdf_queue=$cups_queue; } &&
        cups_set_default "$cups_pdf_queue"
}

cups_default_is() {
    e2e_equal "system default destination: $1" "$(cups_c lpstat -d 2>/dev/null)"
}

# A queue exists, but none is the default: the default queue is removed.
cups_no_default() {
    local default
    default=$(cups_c lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    [[ -z $default ]] || cups_c lpadmin -x "$default" 2>/dev/null
    [[ $default != "${cups_pdf_queue:-}" ]] || cups_pdf_queue=""
    rm -f "$HOME/.cups/lpoptions"
    cups_add_queue draft
}

# The page size and the printable area's top-left corner in millimetres
# as the queue's PPD states them: "WIDTH HEIGHT LEFT TOP".
cups_paper() {
    local ppd="$cups_dir/etc/ppd/$1.ppd" size
    size=$(sed -n 's/^\*DefaultPageSize: *//p' "$ppd")
    LC_ALL=C awk -v size="$size" '
        $1 == "*PaperDimension" && $2 ~ "^" size "[/:]" { gsub(/"/, ""); w = $3; h = $4 }
        $1 == "*ImageableArea" && $2 ~ "^" size "[/:]" { gsub(/"/, ""); l = $3; t = $6 }
        END { printf "%.4f %.4f %.4f %.4f\n", w * 25.4 / 72, h * 25.4 / 72,
                                            l * 25.4 / 72, (h - t) * 25.4 / 72 }' "$ppd"
}

cups_completed_jobs() {
    cups_c lpstat -W completed -o 2>/dev/null | wc -l
}

# The jobs waiting in one queue, or in all of them.
# shellcheck disable=SC2120 # the queue is optional
cups_pending_jobs() { # [QUEUE]
    cups_c lpstat -o ${1:+"$1"} 2>/dev/null | wc -l
}

# The PDFs cups-pdf wrote into any of this run's queues since cups_mark.
cups_new_pdfs() {
    find "$cups_dir/out" -mindepth 2 -maxdepth 2 -name '*.pdf' -newer "$cups_dir/marker" \
        -printf '%T@ %p\n' 2>/dev/null | sort -n | cut -d' ' -f2-
}

# Call before anything prints: remembers the completed jobs and the time.
cups_mark() {
    cups_done_before=$(cups_completed_jobs)
    touch "$cups_dir/marker"
    sleep 0.02
}

# Waits (up to 15 s) until one more job than at cups_mark has completed and
# none is pending, then moves the PDF written since the mark to $1.
cups_collect_pdf() {
    local target=$1 newest="" i
    for ((i = 0; i < 150; i++)); do
        (($(cups_completed_jobs) > cups_done_before && $(cups_pending_jobs) == 0)) && break
        sleep 0.1
    done
    for ((i = 0; i < 30; i++)); do
        newest=$(cups_new_pdfs | tail -n1)
        [[ -n "$newest" ]] && break
        sleep 0.1
    done
    [[ -n "$newest" ]] || { e2e_log "  no PDF from cups-pdf in $cups_dir/out"; return 1; }
    mv "$newest" "$target"
}

# Whether no job was taken and no PDF written since cups_mark (after a
# grace period in which a job would have arrived).
cups_nothing_printed() {
    sleep 1
    local done_now pending pdfs
    done_now=$(cups_completed_jobs)
    pending=$(cups_pending_jobs)
    pdfs=$(cups_new_pdfs)
    [[ $done_now == "$cups_done_before" && $pending == 0 && -z "$pdfs" ]] || {
        e2e_log "  jobs completed $cups_done_before -> $done_now, pending $pending, PDFs: $pdfs"
        return 1
    }
}

# "no system default destination" or "system default destination: NAME".
cups_default() {
    cups_c lpstat -d 2>&1
}

# A job's attributes as the server keeps them, one "name = value" line
# each, sorted; those it lacks are left out:
# cups_job_attributes QUEUE JOB ATTRIBUTE... ipptool reaches the server's
# socket through the printer's URI with the socket's path as its host; it
# asks as the user running the script, to whom the server shows the job's
# name and user (they are private to the job's owner).
cups_job_attributes() {
    local queue=$1 job=$2 host attribute
    shift 2
    host=$(/usr/bin/python3 -c 'import sys, urllib.parse
print(urllib.parse.quote(sys.argv[1], safe=""))' "$CUPS_SERVER")
    {
        printf '{ OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n'
        printf ' ATTR charset attributes-charset utf-8\n'
        printf ' ATTR naturalLanguage attributes-natural-language en\n'
        # shellcheck disable=SC2016 # $uri is ipptool's own variable
        printf ' ATTR uri printer-uri $uri\n ATTR integer job-id %s\n' "$job"
        printf ' ATTR name requesting-user-name %s\n' "$(id -un)"
        printf ' ATTR keyword requested-attributes all\n'
        for attribute in "$@"; do printf ' DISPLAY %s\n' "$attribute"; done
        printf '}\n'
    } >"$e2e_tmp/job_attributes.test"
    cups_c ipptool -t "ipp://$host/printers/$queue" "$e2e_tmp/job_attributes.test" |
        sed -n 's/^ *\([^ ]*\) ([^)]*) = /\1 = /p' | sort
}

# The newest job's number in a queue, completed or not.
cups_last_job() {
    cups_c lpstat -W all -o "$1" 2>/dev/null | awk '{ sub(/.*-/, "", $1); print $1 }' | sort -n |
        tail -n1
}
