#!/usr/bin/env bash
# Two monitors side by side under openbox: a 1280 x 1024 primary at the
# left, a 1024 x 768 one at its right (Xorg with the dummy driver, which
# needs root; Xvfb cannot make monitors that Qt sees). Checked on outer
# frames, to the pixel:
# - a first start centres the main window on the primary monitor;
# - the help window docks below or above the main window by the bottom edge
#   of the monitor that holds the main window, on each monitor;
# - the help window is owned by the main window, and goes with it to another
#   virtual desktop.
# Usage: monitors.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: monitors.sh PATH-TO-trelvino}
title="Trelvino v1.3.6"

e2e_init monitors
((EUID == 0)) || e2e_abort "Xorg with the dummy driver needs root"

# The monitors come from the configuration alone: each output of the dummy
# driver is bound to a monitor section with its mode and place.
conf="$e2e_tmp/xorg.conf"
cat >"$conf" <<'EOF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
    Option "Monitor-DUMMY0" "left"
    Option "Monitor-DUMMY1" "right"
EndSection
Section "Monitor"
    Identifier "left"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Option "PreferredMode" "1280x1024"
    Option "Primary" "true"
EndSection
Section "Monitor"
    Identifier "right"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Option "PreferredMode" "1024x768"
    Option "RightOf" "DUMMY0"
    Option "Enable" "true"
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "left"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2304 1024
    EndSubSection
EndSection
EOF
start_xorg() {
    local numfile="$e2e_tmp/display" i
    : >"$numfile"
    e2e_spawn Xorg -config "$conf" -displayfd 3 -noreset -nolisten tcp \
        -logfile "$e2e_tmp/xorg.log" 3>"$numfile" >/dev/null 2>&1
    for ((i = 0; i < 200; i++)); do
        [[ -s "$numfile" ]] && break
        sleep 0.025
    done
    [[ -s "$numfile" ]] || { e2e_log "Xorg did not start:"; tail -n 20 "$e2e_tmp/xorg.log" >&2; return 1; }
    DISPLAY=":$(tr -d '[:space:]' <"$numfile")"
    export DISPLAY
    xdpyinfo >/dev/null 2>&1
}
start_xorg || e2e_abort "no X server with two monitors"
e2e_start_openbox || e2e_abort "no window manager"
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"

# Starts the program with no settings file; main_x, main_y, main_w, main_h
# hold the framed main window's outer frame.
launch() {
    rm -f "$ini"
    e2e_start_app "$program" "$title" || e2e_abort "no main window"
    e2e_wait_framed "$e2e_wid"
    sleep 0.3 # the first activation may place the window once more
    read -r main_x main_y main_w main_h < <(e2e_outer "$e2e_wid")
}
placed() { e2e_equal "$2" "$(e2e_outer_is "$1" "$2")"; }

# --- first start: centred on the primary monitor
launch
e2e_check "first start: the main window is centred on the primary monitor" placed "$e2e_wid" \
    "$(((1280 - main_w) / 2)) $(((1024 - main_h) / 2)) $main_w $main_h"

# --- docking on each monitor: below where the monitor has room, else above
# (monitor, the main window's outer top-left corner, where the help window
# goes). The main window is moved there as the user drags it.
move_main() { # X Y: the outer top-left corner wanted
    local l t i
    read -r l _ t _ < <(e2e_frame_extents "$e2e_wid")
    for ((i = 0; i < 3; i++)); do
        xdotool windowmove --sync "$e2e_wid" $(($1 + l)) $(($2 + t)) 2>/dev/null
        read -r main_x main_y main_w main_h < <(e2e_outer_is "$e2e_wid" "$1 $2 $main_w $main_h")
        ((main_x == $1 && main_y == $2)) && return 0
    done
    e2e_log "  the main window stands at $main_x,$main_y"
    return 1
}
while read -r monitor x y where; do
    e2e_check "$monitor monitor: the main window moves to $x,$y" move_main "$x" "$y"
    e2e_open_help || { e2e_check "F1 shows the help window" false; continue; }
    top=$((main_y + main_h))
    [[ $where == above ]] && top=$((main_y - help_h))
    e2e_check "$monitor monitor, main window at $x,$y: the help window docks $where" \
        placed "$help" "$main_x $top $help_w $help_h"
    e2e_screenshot root "monitors-$monitor-$where" >/dev/null
done <<'CASES'
left 100 100 below
left 100 700 above
right 1400 60 below
right 1400 400 above
CASES

# --- the help window goes with the main window to another desktop
desktop_of() { xprop -id "$1" _NET_WM_DESKTOP 2>/dev/null | sed -n 's/.*= *//p'; }
e2e_check "the help window is owned by the main window" \
    e2e_equal "$e2e_wid" "$(e2e_transient_for "$help")"
xdotool set_desktop_for_window "$e2e_wid" 1
e2e_check "the main window moves to the second desktop" \
    e2e_equal 1 "$(e2e_poll 1 desktop_of "$e2e_wid")"
e2e_check "the help window goes with it" e2e_equal 1 "$(e2e_poll 1 desktop_of "$help")"

e2e_finish
