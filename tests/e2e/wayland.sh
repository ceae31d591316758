#!/usr/bin/env bash
# The program as a Wayland client, inside weston (its X11 back end on a
# private Xvfb, so that xdotool can type into the compositor; the program
# itself gets no DISPLAY):
# - with DISPLAY set beside WAYLAND_DISPLAY the program runs on X11, and
#   without a session bus nothing it started (a bus launched by dbus-launch)
#   outlives it;
# - typed values, the options dialog and the help window work (the help
#   showing the active tool's page), and weston's maximise key
#   (Super+Shift+M) on the main window, the options dialog and the help
#   window ends nothing;
# - each window's title bar offers only what it has on X11 (the dialogs a
#   close button, the main window minimise and close);
# - Programm > Beenden saves the typed value; so does the compositor's end,
#   which takes the program with it.
# Usage: wayland.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: wayland.sh PATH-TO-trelvino}
title="Trelvino v1.3.6"

e2e_init wayland
e2e_start_xvfb || e2e_abort "no X server"
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"
socket="trelvino-wayland-$$"

# weston on the X server, its output one X window covering the screen.
start_weston() {
    local i
    e2e_spawn weston --backend=x11-backend.so --width=1280 --height=1024 --socket="$socket" \
        --no-config --idle-time=0 --log="$e2e_tmp/weston.log"
    weston_pid=${e2e_pids[-1]}
    for ((i = 0; i < 100; i++)); do
        weston_window=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ { print $1; exit }')
        [[ -S "$XDG_RUNTIME_DIR/$socket" && -n "$weston_window" ]] && return 0
        sleep 0.05
    done
    e2e_log "weston did not start:"; cat "$e2e_tmp/weston.log" >&2
    return 1
}
start_weston || e2e_abort "no compositor"

# --- DISPLAY beside WAYLAND_DISPLAY: X11; no session bus: none launched
# The D-Bus library launches a bus through dbus-launch, from /usr/bin or
# else from PATH: a stand-in on PATH records whether it was asked to, and
# the X server's root window would name a bus that a real one launched.
tools="$e2e_tmp/tools"
mkdir -p "$tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexit 1\n' "$e2e_tmp/dbus-launch.log" \
    >"$tools/dbus-launch"
chmod +x "$tools/dbus-launch"
launcher="$(dirname "$program")/run"
# shellcheck disable=SC2016 # $PATH is the launcher's own
printf '#!/bin/sh\nPATH="%s:$PATH" exec "%s"\n' "$tools" "$program" >"$launcher"
chmod +x "$launcher"
bus_pid() { xprop -root _DBUS_SESSION_BUS_PID 2>/dev/null | sed -n 's/.*= *//p'; }
no_bus_launched() {
    local pid
    if [[ -s "$e2e_tmp/dbus-launch.log" ]]; then
        e2e_log "  dbus-launch was started: $(head -n1 "$e2e_tmp/dbus-launch.log")"
        return 1
    fi
    pid=$(bus_pid)
    [[ -z "$pid" ]] || ! e2e_alive "$pid" && return 0
    e2e_log "  a session bus started for the program still runs (PID $pid)"
    e2e_stop "$pid" # not ours to keep
    return 1
}
export WAYLAND_DISPLAY=$socket
e2e_check "with DISPLAY set too, the main window is an X11 window" \
    e2e_start_app "$launcher" "$title"
if [[ -n "$e2e_wid" ]]; then
    e2e_focus "$e2e_wid"
    xdotool key --delay 100 alt+p e
    e2e_check "Programm > Beenden ends it" e2e_app_ended
fi
e2e_check "without a session bus, no bus is launched for the program" no_bus_launched

# --- as a Wayland client
e2e_start_buses || e2e_abort "no accessibility bus"
e2e_tree_file="$e2e_tmp/tree.txt"
# The width field's value is saved.
printf '[Motorzug]\r\nSpeichern=1\r\n' >"$ini"

start_wayland_app() {
    (cd "$(dirname "$program")" && exec env -u DISPLAY "$program") \
        >"$e2e_tmp/app.out" 2>"$e2e_tmp/app.err" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
    shows "frame" "$title"
}
# Dumps the tree until an object with this role and name is shown (5 s).
shows() {
    local deadline=$((SECONDS + 5))
    while ((SECONDS < deadline)) && e2e_alive "$e2e_app_pid"; do
        e2e_dump 2>/dev/null && awk -F'\t' -v role="$1" -v name="$2" '
            $2 == role && $3 == name && $5 ~ /showing/ { found = 1 } END { exit !found }' \
            "$e2e_tree_file" && return 0
        sleep 0.1
    done
    e2e_log "  no $1 \"$2\" shown"
    return 1
}
gone() {
    local deadline=$((SECONDS + 3))
    while ((SECONDS < deadline)) && e2e_alive "$e2e_app_pid"; do
        e2e_dump && ! awk -F'\t' -v role="$1" -v name="$2" '
            $2 == role && $3 == name { found = 1 } END { exit !found }' "$e2e_tree_file" && return 0
        sleep 0.1
    done
    return 1
}
# The title bar's buttons of a window (its role and name), in name order.
window_buttons() {
    awk -F'\t' -v role="$1" -v name="$2" '
        inside && $1 <= depth { inside = 0 }
        !inside && $2 == role && $3 == name { inside = 1; depth = $1; next }
        inside && $2 == "push button" && $3 ~ /^(Minimieren|Maximieren|Schließen)$/ { print $3 }' \
        "$e2e_tree_file" | sort | tr '\n' ' '
}
alive_after_maximise() {
    xdotool key super+shift+m
    sleep 1
    e2e_alive "$e2e_app_pid" || { e2e_log "  ended:"; cat "$e2e_tmp/app.err" >&2; return 1; }
}
# Typing, once the program runs, into weston's window.
type_width() {
    timeout 5 xdotool windowfocus --sync "$weston_window"
    keys End BackSpace BackSpace BackSpace
    xdotool type --delay 50 "$1"
    # shellcheck disable=SC2016 # expanded by eval
    e2e_equal "$1" "$(e2e_poll "$1" eval 'e2e_dump && e2e_field Rumpfbreite "$e2e_tree_file"')"
}
keys() { xdotool key --delay 100 "$@"; }

# --- the compositor ends: the settings are saved first
e2e_start_reader trelvino
e2e_check "without DISPLAY the program shows its main window in weston" start_wayland_app
e2e_check "a width is typed" type_width 508
e2e_stop "$weston_pid"
ended() {
    local i
    for ((i = 0; i < 50; i++)); do
        e2e_alive "$e2e_app_pid" || return 0
        sleep 0.1
    done
    return 1
}
e2e_check "the program ends with its compositor" ended
e2e_check "the width typed before is saved" grep -q '^Rumpfbreite=508' "$ini"
start_weston || e2e_abort "no compositor the second time"

# --- windows, keys and weston's maximise key
e2e_check "the program starts again" start_wayland_app
e2e_alive "$e2e_app_pid" || e2e_abort "the program did not start"
e2e_check "the typed width shows" type_width 507
e2e_check "the main window's bar offers minimise and close only" \
    e2e_equal "Minimieren Schließen " "$(window_buttons frame "$title")"
e2e_check "Super+Shift+M on the main window ends nothing" alive_after_maximise ||
    e2e_abort "the program ended"

# Clicks on the screen by a title bar found by its colour (weston gives the
# focus back to nobody when a window closes): on the main window's inactive
# bar to activate it, or on the active bar's close button.
bar() { # COLOUR: "X Y END" of the topmost bar of that colour
    import -window root -depth 8 "ppm:$e2e_tmp/screen.ppm" 2>/dev/null
    /usr/bin/python3 "$e2e_dir/find_bar.py" "$e2e_tmp/screen.ppm" "$1"
}
activate_main() {
    local x y end i active
    read -r x y end < <(bar b8b8b8)
    [[ -n "$x" ]] || { e2e_log "  no inactive title bar on the screen"; return 1; }
    xdotool mousemove $((x + 20)) $((y + 10)) click 1
    for ((i = 0; i < 20; i++)); do
        sleep 0.1
        read -r _ active _ < <(bar 308cc6)
        [[ "$active" == "$y" ]] && return 0
    done
    e2e_log "  the bar at $x $y did not turn active"
    return 1
}
close_active() {
    local x y end
    read -r x y end < <(bar 308cc6)
    [[ -n "$x" ]] || { e2e_log "  no active title bar on the screen"; return 1; }
    # The bar's top row runs to its right edge; the close button stands 2
    # pixels in from it, 20 wide.
    xdotool mousemove $((end - 12)) $((y + 12)) click 1
}

keys alt+p o
e2e_check "the options dialog opens" shows dialog Optionen
e2e_check "the options dialog's bar offers close only" \
    e2e_equal "Schließen " "$(window_buttons dialog Optionen)"
e2e_check "Super+Shift+M on the options dialog ends nothing" alive_after_maximise
keys Escape
e2e_check "Escape closes the options dialog" gone dialog Optionen

e2e_check "a click activates the main window" activate_main
keys ctrl+Tab
keys F1
e2e_check "F1 shows the help window, a frame named by its title" shows frame "Hilfe zu Trelvino"
e2e_check "it shows the active tool's page" shows text "Sprit mixen"
e2e_check "Super+Shift+M on the help window ends nothing" alive_after_maximise
e2e_screenshot root wayland-windows >/dev/null
e2e_check "its bar's close button closes it" close_active
e2e_check "the help window is closed" gone frame "Hilfe zu Trelvino"
e2e_check "a click activates the main window again" activate_main

keys alt+p e
e2e_check "Programm > Beenden ends the program with status 0" e2e_app_ended
e2e_check "the typed width is saved" grep -q '^Rumpfbreite=507' "$ini"

e2e_finish
