#!/usr/bin/env bash
# The end of a session as the user's own exit: the real program, started
# with every tool's values saved, is given the same keys and then ended by
# Programm > Beenden, by SIGTERM, SIGHUP and SIGINT in turn, and by the
# main window's close box (under a window manager). Each must leave the
# same Trelvino.ini as the menu does. With the width field
# emptied, SIGTERM and SIGHUP still save the other keys, report the error
# on standard error and end the program within a second, with no box; and
# SIGTERM ends it within a second when the exit's error box is already open.
# Usage: sigterm.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: sigterm.sh PATH-TO-trelvino}
title=$e2e_title

e2e_init sigterm
e2e_start_xvfb || e2e_abort "no X server"
# The width field is read through the accessibility tree.
e2e_start_buses || e2e_abort "no accessibility bus"
e2e_tree_file="$e2e_tmp/tree.txt"
e2e_start_reader trelvino
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"

# The settings the program starts from: every tool's values saved.
start_settings() {
    printf '[Motorzug]\r\nSpeichern=1\r\n[Spritmix]\r\nSpeichern=1\r\n' >"$ini"
    printf '[Verbrauch]\r\nSpeichern=1\r\n' >>"$ini"
}

no_width() { ! grep -q '^Rumpfbreite' "$1"; }
width_shown() { e2e_dump && e2e_field Rumpfbreite "$e2e_tree_file"; }

# One run: start, type 64 into the width field, end by $1 ("menu", "close"
# for the close box, or a signal name), keep the settings file as out/sigterm-$1$2.ini; with
# "-dialog" as $2 the options dialog is open (modal) when the signal comes;
# with "-empty" the width field is left empty.
run() {
    local how=$1 open=${2:-}
    start_settings
    e2e_start_app "$program" "$title" || return 1
    e2e_focus "$e2e_wid" || return 1
    xdotool key --delay 30 End BackSpace BackSpace
    local width=64
    [[ $open == -empty ]] && width=""
    [[ -z $width ]] || xdotool type --delay 30 -- "$width"
    # The keys reach the program before the end does.
    e2e_check "$how$open: the width field shows \"$width\" before the end" \
        e2e_equal "$width" "$(e2e_poll "$width" width_shown)"
    if [[ $open == -dialog ]]; then
        xdotool key --delay 100 alt+p o
        timeout 5 xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null ||
            e2e_log "  the options dialog did not open"
    fi
    local sent
    sent=$(date +%s%N)
    if [[ $how == menu ]]; then
        xdotool key --delay 100 alt+p e
    elif [[ $how == close ]]; then
        xdotool key alt+F4 # the window manager's close box
    else
        kill -s "$how" "$e2e_app_pid"
    fi
    while e2e_alive "$e2e_app_pid" && (($(date +%s%N) - sent < 5000000000)); do
        sleep 0.05
    done
    ended_after_ms=$((($(date +%s%N) - sent) / 1000000))
    e2e_check "$how$open ends the program with status 0" e2e_app_ended
    cp "$ini" "$e2e_out/sigterm-$how$open.ini"
}

run menu
e2e_check "Programm > Beenden saved the typed width" grep -q $'^Rumpfbreite=64\r$' "$ini"
for signal in TERM HUP INT; do
    run "$signal"
    e2e_check "SIG$signal leaves the same Trelvino.ini as Programm > Beenden" \
        cmp "$e2e_out/sigterm-menu.ini" "$e2e_out/sigterm-$signal.ini"
done
run TERM -dialog
e2e_check "SIGTERM while the options dialog is open leaves the same Trelvino.ini" \
    cmp "$e2e_out/sigterm-menu.ini" "$e2e_out/sigterm-TERM-dialog.ini"

for signal in TERM HUP; do
    run "$signal" -empty
    e2e_check "SIG$signal with the width emptied: ended within a second (${ended_after_ms} ms)" \
        test "$ended_after_ms" -lt 1000
    e2e_check "SIG$signal with the width emptied: the error on standard error" \
        grep -qF "trelvino: '' ist kein gültiger Gleitkommawert." "$e2e_tmp/app.err"
    e2e_check "SIG$signal with the width emptied: the other keys saved" \
        grep -q $'^Spantwinkel=3\r$' "$ini"
    e2e_check "SIG$signal with the width emptied: no width written" \
        no_width "$ini"
done

# A box of the exit open (Programm > Beenden with the width emptied):
# SIGTERM ends the program within a second all the same.
start_settings
if e2e_start_app "$program" "$title" && e2e_focus "$e2e_wid"; then
    xdotool key --delay 30 End BackSpace BackSpace
    sleep 0.5 # the keys reach the program before the end does
    xdotool key --delay 100 alt+p e
    box=""
    for ((i = 0; i < 50; i++)); do
        [[ -z $box ]] || break
        box=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null |
            grep -vx "$e2e_wid" | head -n1)
        [[ -n $box ]] || sleep 0.1
    done
    e2e_check "Programm > Beenden with the width emptied shows the error box" test -n "$box"
    sent=$(date +%s%N)
    kill -s TERM "$e2e_app_pid"
    while e2e_alive "$e2e_app_pid" && (($(date +%s%N) - sent < 5000000000)); do sleep 0.05; done
    ended_after_ms=$((($(date +%s%N) - sent) / 1000000))
    e2e_check "SIGTERM with the exit's error box open: ended within a second (${ended_after_ms} ms)" \
        test "$ended_after_ms" -lt 1000
    e2e_check "SIGTERM with the exit's error box open: status 0" e2e_app_ended
else
    e2e_check "the main window appears for the exit box" false
fi

# The close box needs a window manager; it ends the program as the menu does.
if e2e_start_openbox; then
    run close
    e2e_check "the close box leaves the same Trelvino.ini as Programm > Beenden" \
        cmp "$e2e_out/sigterm-menu.ini" "$e2e_out/sigterm-close.ini"
else
    e2e_check "a window manager for the close box" false
fi

e2e_finish
