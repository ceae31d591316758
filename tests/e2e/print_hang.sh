#!/usr/bin/env bash
# Printing when the print server does not answer, cannot be reached or is
# lost during the job. The real program, with a listener that takes every
# connection and never answers as its print server: Ctrl+P shows the
# progress window at once while the window keeps answering, Abbrechen ends
# the printout at once, a printout left alone gives up with a message that
# names the print service, and Programm > Beenden during a printout ends
# the program within seconds and saves the settings. The printer back end
# (print_demo, side by side): a closed port and an unknown host are named
# at once; the listener and a private cupsd stopped with SIGSTOP give up
# after the bound; a printout cancelled once the job exists removes it
# without a word, or, where the server does not answer the cancellation,
# says the job may still print (it stays queued); a cupsd killed right after
# it created the job is reported, and the job never comes out once the
# server is back; a server that sends its answer to the document a byte at
# a time is given up by the bound, and the job, found printed, is not
# reported.
#
#   tests/e2e/print_hang.sh PATH-TO-trelvino BUILD_DIR
#
# Runs as root (cupsd, cups-pdf). Every wait is bounded; the script takes
# about 45 s. Prints "N passed, N failed".
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"

binary=${1:?usage: print_hang.sh PATH-TO-trelvino BUILD_DIR}
build=${2:?usage: print_hang.sh PATH-TO-trelvino BUILD_DIR}
demo=$build/tests/print/print_demo
title=$e2e_title
bound=15 # seconds the program waits for an answer

e2e_init print_hang
[[ -x "$demo" ]] || e2e_abort "$demo is not built"
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue

# The listener that never answers, its port on its first line.
e2e_spawn /usr/bin/python3 "$e2e_dir/silent_server.py" 90 >"$e2e_tmp/silent.port"
for ((i = 0; i < 50; i++)); do [[ -s "$e2e_tmp/silent.port" ]] && break; sleep 0.1; done
silent="127.0.0.1:$(head -n1 "$e2e_tmp/silent.port")"
# A port nobody listens on.
closed="127.0.0.1:$(cups_free_port)"

now() { date +%s.%N; }
seconds_since() { LC_ALL=C awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
between() { LC_ALL=C awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

# print_demo in the background against a server: demo_start NAME SERVER
# [ARGS...]; NAME.err gets the message, NAME.time the seconds it took.
demo_start() {
    local name=$1 server=$2; shift 2
    (
        start=$(now)
        CUPS_SERVER=$server LC_ALL=C.UTF-8 timeout 40 "$demo" --benzin "$@" \
            2>"$e2e_tmp/$name.err"
        echo $? >"$e2e_tmp/$name.status"
        seconds_since "$start" >"$e2e_tmp/$name.time"
    ) &
    demo_pids[$name]=$!
}
declare -A demo_pids
# demo_result NAME MESSAGE MIN MAX: the message, within MIN to MAX seconds.
demo_result() {
    local name=$1 message=$2 lo=$3 hi=$4 took
    wait "${demo_pids[$name]}"
    took=$(cat "$e2e_tmp/$name.time")
    e2e_log "  $name: $(cat "$e2e_tmp/$name.err") ($took s)"
    e2e_check "$name: the message" e2e_equal "$message" "$(cat "$e2e_tmp/$name.err")"
    e2e_check "$name: given up after $lo to $hi s" between "$took" "$lo" "$hi"
}

# --- the back end: a closed port and an unknown host at once, the silent
# listener after the bound.
demo_start closed_port "$closed"
demo_start unknown_host "no-such-host.invalid"
demo_start silent_demo "$silent"

# --- the program, its print server the silent listener
ini="$e2e_tmp/app/Trelvino.ini"
mkdir -p "$e2e_tmp/app"
printf '[Motorzug]\r\nSpeichern=1\r\n[Spritmix]\r\nSpeichern=1\r\n' >"$ini"
CUPS_SERVER=$silent e2e_launch_program "$binary" "$title"
xdotool key ctrl+Tab

# The progress window: a second window with the program's title.
progress_wid=""
find_progress() { # within SECONDS
    local wid i
    progress_wid=""
    for ((i = 0; i < $1 * 50; i++)); do
        for wid in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            [[ $wid != "$e2e_wid" ]] && { progress_wid=$wid; return 0; }
        done
        sleep 0.02
    done
    return 1
}
no_second_window() { e2e_only_main_window "$title" "$1"; } # within TENTHS of a second
label_shown() { # TEXT
    e2e_dump || return 1
    awk -F'\t' -v text="$1" '$2 == "label" && $3 == text && $5 ~ /showing/ { found = 1 }
        END { exit !found }' "$e2e_tree_file" && return 0
    e2e_log "  no label \"$1\" shown"
    return 1
}

start=$(now)
xdotool key ctrl+p
e2e_check "Ctrl+P: the progress window appears" find_progress 2
shown_after=$(seconds_since "$start")
e2e_log "  shown after $shown_after s"
# The program shows it after 0.25 s; finding it takes xdotool a moment more.
e2e_check "the progress window appears within half a second" between "$shown_after" 0 0.6
e2e_check "the window answers meanwhile: the accessibility tree shows \"Drucke …\"" \
    label_shown "Drucke …"
[[ -n $progress_wid ]] && e2e_screenshot "$(e2e_root_window)" print_hang-progress >/dev/null
# Centred on the main window at each showing (outer sizes, halves rounded
# towards zero), and offering neither minimise nor maximise: the motif
# functions it asks of a window manager lack both (8 and 16) and "all" (1),
# and its size is fixed (minimum and maximum size alike), which is what
# makes a window manager such as openbox leave maximise out.
centred_on_main() {
    local mx my mw mh pw ph expected
    read -r mx my mw mh < <(e2e_outer "$e2e_wid")
    read -r _ _ pw ph < <(e2e_outer "$progress_wid")
    expected="$((mx + mw / 2 - pw / 2)) $((my + mh / 2 - ph / 2)) $pw $ph"
    e2e_equal "$expected" "$(e2e_outer_is "$progress_wid" "$expected")"
}
no_min_max() {
    local functions
    functions=$(xprop -id "$progress_wid" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
    [[ -n "$functions" ]] && ((functions & 25)) && { e2e_log "  motif functions $functions"; return 1; }
    [[ -n "$functions" ]] || return 1
    local hints minimum maximum
    hints=$(xprop -id "$progress_wid" WM_NORMAL_HINTS 2>/dev/null)
    minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    [[ -n "$minimum" && "$minimum" == "$maximum" ]] ||
        { e2e_log "  sizes from \"$minimum\" to \"$maximum\""; return 1; }
}
e2e_check "the progress window is centred on the main window" centred_on_main
e2e_check "the progress window offers neither minimise nor maximise" no_min_max
e2e_focus "$progress_wid"
start=$(now)
xdotool key Return # Abbrechen holds the focus
e2e_check "Abbrechen closes the progress window" no_second_window 10
sleep 1
e2e_check "Abbrechen: no error box follows" no_second_window 1
e2e_check "the program still runs" e2e_alive "$e2e_app_pid"

# Left alone, the printout gives up after the bound with the service named.
# The main window moved first: the progress window follows it.
xdotool windowmove --sync "$e2e_wid" 100 80
e2e_focus "$e2e_wid"
start=$(now)
xdotool key ctrl+p
e2e_check "Ctrl+P again: the progress window appears" find_progress 2
e2e_check "the progress window is centred on the moved main window" centred_on_main
# Meanwhile the private cupsd is frozen, and the back end tries it.
kill -STOP "$cups_pid"
demo_start frozen_cupsd "$CUPS_SERVER"
box_says() {
    local i
    for ((i = 0; i < 40; i++)); do
        label_shown "$1" 2>/dev/null && return 0
        sleep 0.5
    done
    e2e_log "  no box saying \"$1\""
    return 1
}
# shellcheck disable=SC1111 # the German quotation marks are the message's own
message="Der Druckdienst „${silent}“ antwortet nicht: keine Antwort nach $bound s."
e2e_check "left alone: the box names the print service" box_says "$message"
gave_up=$(seconds_since "$start")
e2e_log "  the box came after $gave_up s"
e2e_check "left alone: given up after $bound to $((bound + 3)) s" between "$gave_up" $bound $((bound + 3))
find_progress 1 && e2e_screenshot "$progress_wid" print_hang-gave-up >/dev/null
e2e_focus "$progress_wid"
xdotool key Return
e2e_check "Return closes the box" no_second_window 20

# Programm > Beenden while a printout hangs ends the program and saves.
e2e_focus "$e2e_wid"
xdotool key ctrl+p
e2e_check "Ctrl+P a third time: the progress window appears" find_progress 2
touch -d '-1 min' "$ini"
touch "$e2e_tmp/before_exit"
e2e_focus "$e2e_wid"
xdotool key --delay 100 alt+p e
e2e_check "Programm > Beenden during the printout ends the program" e2e_app_ended
e2e_check "the settings were saved at the end" test "$ini" -nt "$e2e_tmp/before_exit"

# The reason is the system's own, in the language the scripts run in.
refused=$(python3 -c 'import errno, locale, os
locale.setlocale(locale.LC_ALL, "")
print(os.strerror(errno.ECONNREFUSED))')
# shellcheck disable=SC1111
demo_result closed_port "Der Druckdienst „${closed}“ ist nicht erreichbar: ${refused}." 0 2
wait "${demo_pids[unknown_host]}"
# shellcheck disable=SC1111
e2e_check "unknown_host: the message names the host, then the reason" grep -q \
    "^Der Druckdienst „no-such-host.invalid“ ist nicht erreichbar: ." "$e2e_tmp/unknown_host.err"
e2e_log "  unknown_host: $(cat "$e2e_tmp/unknown_host.err") ($(cat "$e2e_tmp/unknown_host.time") s)"
e2e_check "unknown_host: at once" between "$(cat "$e2e_tmp/unknown_host.time")" 0 5
demo_result silent_demo "$message" $bound $((bound + 2))
# shellcheck disable=SC1111
demo_result frozen_cupsd "Der Druckdienst „${CUPS_SERVER}“ antwortet nicht: keine Antwort nach $bound s." \
    $bound $((bound + 2))
kill -CONT "$cups_pid"

# --- the answer to the document a byte each 0.2 s, the job printed at once
# (a server in front of the private cupsd): the printout ends by its bound,
# 6 s here, the last 3 of them for the job's check, which finds it printed:
# no message, and the page comes out.
e2e_spawn /usr/bin/python3 "$e2e_dir/trickle_server.py" "$CUPS_SERVER" 30 >"$e2e_tmp/trickle.port"
for ((i = 0; i < 50; i++)); do [[ -s "$e2e_tmp/trickle.port" ]] && break; sleep 0.1; done
cups_mark
demo_start trickled "127.0.0.1:$(head -n1 "$e2e_tmp/trickle.port")" --bound 6
demo_result trickled "" 2.5 6.5
e2e_check "trickled: the job is not reported as failed" test "$(cat "$e2e_tmp/trickled.status")" = 0
page_came_out() {
    local i
    for ((i = 0; i < 50; i++)); do
        [[ $(cups_pending_jobs) == 0 && -n $(cups_new_pdfs) ]] && return 0
        sleep 0.1
    done
    e2e_log "  pending: $(cups_pending_jobs), PDFs: $(cups_new_pdfs)"
    return 1
}
e2e_check "trickled: the page comes out" page_came_out

# --- cancelled once the server has created the job (as Abbrechen does):
# the job is removed without a word; where the server does not answer the
# cancellation, the user learns that the job may still print, and it is
# indeed left in the queue.
# A job that was cancelled counts among the completed ones: nothing may be
# waiting or written out since cups_mark.
nothing_comes_out() {
    sleep 2
    [[ $(cups_pending_jobs) == 0 && -z $(cups_new_pdfs) ]] || {
        e2e_log "  pending: $(cups_pending_jobs), PDFs: $(cups_new_pdfs)"; return 1; }
}
job_created() { # HOLD: the job's number, once print_demo has written it
    local i
    for ((i = 0; i < 100; i++)); do [[ -s "$1.job" ]] && break; sleep 0.1; done
    cat "$1.job" 2>/dev/null
}
cups_mark
demo_start cancelled "$CUPS_SERVER" --hold "$e2e_tmp/cancelled" --cancel
e2e_check "cancelled: the job was created" test -n "$(job_created "$e2e_tmp/cancelled")"
touch "$e2e_tmp/cancelled"
wait "${demo_pids[cancelled]}"
e2e_check "cancelled: ended cancelled, without a message" \
    test "$(cat "$e2e_tmp/cancelled.status"):$(cat "$e2e_tmp/cancelled.err")" = "2:"
e2e_check "cancelled: nothing is printed" nothing_comes_out

cups_mark
demo_start cancel_fails "$CUPS_SERVER" --hold "$e2e_tmp/cancel_fails" --cancel
job=$(job_created "$e2e_tmp/cancel_fails")
e2e_check "cancel fails: the job was created" test -n "$job"
kill -STOP "$cups_pid"
touch "$e2e_tmp/cancel_fails"
wait "${demo_pids[cancel_fails]}"
kill -CONT "$cups_pid"
e2e_log "  cancel_fails: $(cat "$e2e_tmp/cancel_fails.err") ($(cat "$e2e_tmp/cancel_fails.time") s)"
# shellcheck disable=SC1111 # the German quotation marks are the message's own
e2e_check "cancel fails: the message says the job may still print" e2e_equal \
    "Der Auftrag $job auf „${cups_pdf_queue}“ ließ sich nach dem Abbrechen nicht löschen und wird womöglich doch gedruckt: Der Druckdienst „${CUPS_SERVER}“ antwortet nicht: keine Antwort nach 3 s." \
    "$(cat "$e2e_tmp/cancel_fails.err")"
e2e_check "cancel fails: given up after the job check's bound" \
    between "$(cat "$e2e_tmp/cancel_fails.time")" 3 5
e2e_check "cancel fails: the job is still queued once the server answers again" \
    test "$(cups_pending_jobs)" = 1
cups_c cancel -a "$cups_pdf_queue"

# --- the server lost right after it created the job: reported with the
# job's fate, and nothing comes out once the server is back.
cups_mark
hold="$e2e_tmp/hold"
demo_start lost_job "$CUPS_SERVER" --hold "$hold"
for ((i = 0; i < 100; i++)); do [[ -s "$hold.job" ]] && break; sleep 0.1; done
job=$(cat "$hold.job" 2>/dev/null)
e2e_check "lost: the job was created" test -n "$job"
kill -KILL "$cups_pid"
wait "$cups_pid" 2>/dev/null
touch "$hold"
wait "${demo_pids[lost_job]}"
e2e_log "  lost_job: $(cat "$e2e_tmp/lost_job.err") ($(cat "$e2e_tmp/lost_job.time") s)"
e2e_check "lost: reported as an error" test "$(cat "$e2e_tmp/lost_job.status")" = 1
# shellcheck disable=SC1111
e2e_check "lost: the message says the page may not have arrived" grep -q \
    "^Der Ausdruck auf „${cups_pdf_queue}“ ist nicht sicher angekommen: " "$e2e_tmp/lost_job.err"
e2e_check "lost: the message names the job" grep -q "Auftrag $job " "$e2e_tmp/lost_job.err"
# shellcheck disable=SC1111
e2e_check "lost: the reason is the lost connection" grep -q \
    "^Der Ausdruck auf „${cups_pdf_queue}“ ist nicht sicher angekommen: die Verbindung zum Druckdienst ist abgebrochen. " \
    "$e2e_tmp/lost_job.err"
# The server may bring the job back from its spool, still without the
# document it never received: it stays listed for a while but prints
# nothing, which is what counts.
lost_never_prints() {
    sleep 2
    local pdfs documents
    pdfs=$(cups_new_pdfs)
    [[ -z $pdfs ]] || { e2e_log "  PDFs: $pdfs"; return 1; }
    (($(cups_pending_jobs) == 0)) && return 0
    documents=$(cups_job_attributes "$cups_pdf_queue" "$job" number-of-documents)
    [[ $documents == "number-of-documents = 0" ]] || {
        e2e_log "  pending: $(cups_c lpstat -o 2>&1 | tr "\n" ";"), job $job: ${documents:-no answer}"
        return 1
    }
}
cups_start || e2e_abort "cupsd does not start again"
e2e_check "lost: the server back, the job never prints" lost_never_prints

e2e_finish
