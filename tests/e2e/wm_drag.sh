#!/usr/bin/env bash
# The help window follows the main window when the user drags it by its
# title bar. Window managers differ in when they tell the program: xfwm4
# reports each step of the drag, and there the help window must follow as
# the drag goes on; openbox reports the move only when the drag ends, and
# there the help window docks again at the end. Outer frames, to the pixel.
# Usage: wm_drag.sh PATH-TO-trelvino openbox|xfwm4
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: wm_drag.sh PATH-TO-trelvino openbox|xfwm4}
export TRELVINO_E2E_WM=${2:?usage: wm_drag.sh PATH-TO-trelvino openbox|xfwm4}
title=$e2e_title
live=0
[[ $TRELVINO_E2E_WM == xfwm4 ]] && live=1

e2e_init "wm-drag-$TRELVINO_E2E_WM"
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_wm || e2e_abort "no window manager"
program=$(e2e_scratch_copy "$binary")
e2e_start_app "$program" "$title" || e2e_abort "no main window"
e2e_wait_framed "$e2e_wid"
e2e_focus "$e2e_wid" >/dev/null
xdotool key F1
help=$(e2e_wait_window "Hilfe zu Trelvino") || e2e_abort "no help window"
e2e_wait_framed "$help"

# The help window's outer rectangle docked below the main window as it
# stands now.
docked() {
    local x y w h hw hh
    read -r x y w h < <(e2e_outer "$e2e_wid")
    read -r _ _ hw hh < <(e2e_outer "$help")
    echo "$x $((y + h)) $hw $hh"
}
is_docked() { e2e_equal "$(docked)" "$(e2e_outer_is "$help" "$(docked)")"; }
e2e_check "before the drag the help window is docked below" is_docked

# Drag the main window by its title bar, up and to the left, in steps.
read -r x y _ _ < <(e2e_outer "$e2e_wid")
read -r _ _ top _ < <(e2e_frame_extents "$e2e_wid")
start="$x $y"
xdotool mousemove $((x + 150)) $((y + top / 2))
sleep 0.1
xdotool mousedown 1
followed=0 steps=5
for ((step = 1; step <= steps; step++)); do
    xdotool mousemove_relative -- -16 -12
    sleep 0.25
    # The main window moves with the pointer (the first step may only
    # start the drag).
    [[ "$(e2e_outer "$help" | cut -d' ' -f1-2)" == "$(docked | cut -d' ' -f1-2)" ]] &&
        followed=$((followed + 1))
done
moved() {
    local x y
    read -r x y _ _ < <(e2e_outer "$e2e_wid")
    [[ "$x $y" != "$start" ]]
}
e2e_check "the drag moves the main window" moved
if ((live)); then
    e2e_check "during the drag the help window follows at every step" \
        e2e_equal "$steps" "$followed"
    e2e_screenshot root "wm-drag-$TRELVINO_E2E_WM-during" >/dev/null
else
    e2e_log "  the help window followed at $followed of $steps steps during the drag"
fi
xdotool mouseup 1
e2e_check "after the drag the help window is docked below" is_docked
e2e_screenshot root "wm-drag-$TRELVINO_E2E_WM-after" >/dev/null

e2e_finish
