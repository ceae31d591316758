#!/usr/bin/env bash
# Error boxes under a window manager: a settings file whose second engine's
# displacement overflows shows its boxes at the first activation (one for
# each field set that recomputes, one for the activation's own recompute).
# Each box must be owned by the main window (transient for it), stand above
# it although the main window is topmost, and take Return; once the last is
# closed no further box may come (returning from a box does not recompute),
# and Programm > Beenden saves the file (its box names the overflow; the
# field's key keeps its text) and ends the program.
# Usage: wm_errorbox.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: wm_errorbox.sh PATH-TO-trelvino}
title=$e2e_title
expected_boxes=3

e2e_init wm-errorbox
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_openbox || e2e_abort "no window manager"
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"
# No Optionen section: the main window is topmost, so a box that is not
# owned by it opens below it.
printf '[Verbrauch]\nSpeichern=1\nHubraum2=2E308\n' >"$ini"
e2e_check "the main window appears" e2e_start_app "$program" "$title"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"

# The boxes share the main window's title; they are the program's other
# windows of that title.
next_box() { e2e_wait_window "$title" "$e2e_wid"; }
# Once the expected boxes are closed, a further one would come at once.
last_look() {
    local i
    for ((i = 0; i < 30; i++)); do
        e2e_windows_named "$title" | grep -qvx "$e2e_wid" && return 1
        sleep 0.05
    done
}
owned() { e2e_equal "$e2e_wid" "$(e2e_transient_for "$1")"; }
above() { e2e_stacked_above "$1" "$e2e_wid"; }
active() { e2e_equal "$1" "$(e2e_poll "$1" e2e_active_window)"; }
closed() {
    local i
    for ((i = 0; i < 40; i++)); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
    return 1
}

boxes=0
while ((boxes < expected_boxes)) && box=$(next_box); do
    boxes=$((boxes + 1))
    e2e_wait_framed "$box"
    e2e_check "box $boxes is owned by the main window" owned "$box"
    e2e_check "box $boxes stands above the topmost main window" above "$box"
    e2e_check "box $boxes has the focus" active "$box"
    ((boxes == 1)) && e2e_screenshot root wm-errorbox-first >/dev/null
    xdotool key Return
    e2e_check "Return closes box $boxes" closed "$box"
done
e2e_check "the first activation shows $expected_boxes boxes" e2e_equal "$expected_boxes" "$boxes"
e2e_check "no box comes back after the last one is closed" last_look
e2e_check "the main window is active again" active "$e2e_wid"
topmost() { [[ "$(e2e_wm_state "$e2e_wid")" == *_NET_WM_STATE_ABOVE* ]]; }
e2e_check "the main window is topmost" topmost
e2e_screenshot root wm-errorbox-after >/dev/null

# Programm > Beenden from the menu ends the program and saves.
# The displacement beyond the double range keeps its key: the exit's save
# writes every other key and reports the overflow in one box; the program
# ends once it is closed.
exit_box() { box=$(next_box) && e2e_wait_framed "$box"; }
xdotool key --delay 100 alt+p e
e2e_check "the exit's save reports the overflowing field in a box" exit_box
e2e_check "the save's box at exit has the focus" active "$box"
e2e_screenshot root wm-errorbox-exit >/dev/null
xdotool key Return
e2e_check "Programm > Beenden ends the program" e2e_app_ended
e2e_check "the exit saves the settings file" grep -q '^OnTop=1' "$ini"
e2e_check "the overflowing field keeps its key's text" grep -q '^Hubraum2=2E308$' "$ini"

e2e_finish
