#!/usr/bin/env bash
# A save that waits for another program's lock: "Jetzt speichern" while
# `flock` holds the folder keeps the window answering the accessibility
# tree and saves once the lock is free; at exit, as user nobody in folders
# of mode 311, 333 and 755 with the lock held, the main window shows again
# for the wait, and SIGTERM ends the program within a second, the file
# left as it was.
# Usage: lock_wait.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: lock_wait.sh PATH-TO-trelvino}
title="Trelvino v1.3.6"
now_ms() { echo $(($(date +%s%N) / 1000000)); }

e2e_init lock_wait
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_buses || e2e_abort "no accessibility bus"
e2e_tree_file="$e2e_tmp/tree.txt"
program=$(e2e_scratch_copy "$binary")
folder=$(dirname "$program")
ini="$folder/Trelvino.ini"
holder=""

# Another program's save: holds the lock of $1 for ten seconds; returns once
# it holds it.
hold_lock() {
    flock -o -x "$1" sleep 10 &
    holder=$!
    e2e_pids+=("$holder")
    local deadline=$(($(now_ms) + 3000))
    while flock -n -x "$1" true && (($(now_ms) < deadline)); do sleep 0.05; done
}

# Returns once the program holds $1 open, as its save does while it waits
# for that lock (at most 3 s).
save_waits_on() {
    local deadline=$(($(now_ms) + 3000))
    until find "/proc/$e2e_app_pid/fd" -lname "$1" 2>/dev/null | grep -q . ||
        (($(now_ms) > deadline)); do sleep 0.05; done
}

size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'; }

release_lock() {
    [[ -n $holder ]] && kill "$holder" 2>/dev/null && wait "$holder" 2>/dev/null
    holder=""
}

# 1. "Jetzt speichern" while another program holds the folder's lock.
printf '[Motorzug]\r\nSpeichern=1\r\n' >"$ini"
e2e_check "the main window appears" e2e_start_app "$program" "$title"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"
e2e_start_reader trelvino
e2e_focus "$e2e_wid"
xdotool key --delay 100 alt+p o
timeout 5 xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null ||
    e2e_abort "the options dialog did not open"
e2e_check "Tab reaches Jetzt speichern" e2e_tab_to "push button" "Jetzt speichern"
hold_lock "$folder"
xdotool key space
save_waits_on "$folder"
started=$(now_ms)
e2e_check "the accessibility tree answers during the wait" e2e_dump
answered=$(($(now_ms) - started))
e2e_check "... within 2 s (${answered} ms), while the lock is still held" \
    test "$answered" -lt 2000 -a -n "$(e2e_alive "$holder" && echo held)"
release_lock
deadline=$(($(now_ms) + 5000))
until grep -q $'^Rumpfbreite=50\r$' "$ini" || (($(now_ms) > deadline)); do sleep 0.05; done
e2e_check "the save goes on once the lock is free" grep -q $'^Rumpfbreite=50\r$' "$ini"
xdotool key Escape
e2e_focus "$e2e_wid"
xdotool key --delay 100 alt+p e
e2e_check "the program ends" e2e_app_ended

# 2. The exit's save waits for the lock, as user nobody; SIGTERM ends it.
home="$e2e_tmp/nobody"
mkdir -m 0700 "$home" "$home/runtime"
chown -R nobody:nogroup "$home"
chmod 755 "$e2e_tmp" "$(dirname "$folder")"
for mode in 311 333 755; do
    printf '[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=60\r\n' >"$ini"
    chown nobody:nogroup "$folder" "$ini"
    chmod "$mode" "$folder"
    if [[ $mode == 755 ]]; then
        lock=$folder
    else
        lock="$folder/.Trelvino.ini.lock"
        setpriv --reuid=nobody --regid=nogroup --clear-groups touch "$lock"
    fi
    before=$(md5sum <"$ini")
    (cd "$folder" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
        DBUS_SESSION_BUS_ADDRESS= "$program") >"$e2e_tmp/app.out" 2>"$e2e_tmp/app.err" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
    e2e_wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
    [[ -n $e2e_wid ]] || { e2e_check "$mode: the main window appears" false; continue; }
    e2e_focus "$e2e_wid"
    main_size=$(size_of "$e2e_wid")
    hold_lock "$lock"
    xdotool key --delay 100 alt+p e
    save_waits_on "$lock"
    # The window shown again is a new X window of the main window's size
    # (a box is smaller).
    shown=""
    deadline=$(($(now_ms) + 3000))
    while (($(now_ms) < deadline)); do
        shown=$(xdotool search --onlyvisible --name "^${title}\$" | head -n1)
        [[ -n $shown && $(size_of "$shown") == "$main_size" ]] && break
        sleep 0.05
    done
    e2e_check "$mode: the exit waits for the lock, the main window on screen" \
        test -n "$(e2e_alive "$e2e_app_pid" && echo alive)" -a -n "$shown" -a \
        "$(size_of "$shown")" == "$main_size"
    sent=$(now_ms)
    kill -TERM "$e2e_app_pid"
    while e2e_alive "$e2e_app_pid" && (($(now_ms) - sent < 5000)); do sleep 0.05; done
    took=$(($(now_ms) - sent))
    e2e_check "$mode: SIGTERM ends the waiting exit within a second (${took} ms)" test "$took" -lt 1000
    e2e_check "$mode: ... with status 0" e2e_app_ended
    e2e_check "$mode: ... the file left as it was" test "$(md5sum <"$ini")" == "$before"
    e2e_check "$mode: ... the save's error on standard error" \
        grep -qF "trelvino: nach $ini kann nicht geschrieben werden." "$e2e_tmp/app.err"
    release_lock
    chmod 755 "$folder"
done

e2e_finish
