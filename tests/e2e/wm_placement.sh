#!/usr/bin/env bash
# Where the program puts its windows, checked on their outer frames (the
# client rectangle plus the window manager's frame) to the pixel: the main
# window centred at the first start, the help window docked below the main
# window (and above it where there is no room below) over several F1 and
# close rounds, the about box and the options dialog centred on the main
# window, always-on-top switched from the options dialog, and a saved place
# kept exactly unless it lies off every screen.
# Usage: wm_placement.sh PATH-TO-trelvino [openbox|none]
# (none: a bare X server, where no frame ever arrives.)
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: wm_placement.sh PATH-TO-trelvino [openbox|none]}
export TRELVINO_E2E_WM=${2:-openbox}
title=$e2e_title
screen_w=1280
screen_h=1024

e2e_init "wm-placement-$TRELVINO_E2E_WM"
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_wm || e2e_abort "no window manager"
program=$(e2e_scratch_copy "$binary")
ini="$(dirname "$program")/Trelvino.ini"
managed=0
[[ -n "$e2e_wm_pid" ]] && managed=1

# Starts the program afresh (ending a running one) and waits for its framed
# main window; main_x, main_y, main_w, main_h hold its outer rectangle.
launch() {
    if [[ -n "${e2e_app_pid:-}" ]] && e2e_alive "$e2e_app_pid"; then
        e2e_stop "$e2e_app_pid"
        wait "$e2e_app_pid" 2>/dev/null
    fi
    e2e_start_app "$program" "$title" || e2e_abort "no main window"
    e2e_wait_framed "$e2e_wid" || return 1
    # The first activation may place the window once more.
    e2e_settled "" e2e_outer "$e2e_wid" >/dev/null || e2e_log "  the main window still moves"
    read_main
}
read_main() { read -r main_x main_y main_w main_h < <(e2e_outer "$e2e_wid"); }

# e2e_check "what" placed WID "X Y W H": the outer rectangle, polled.
placed() {
    e2e_equal "$2" "$(e2e_outer_is "$1" "$2")"
}

# Closes a window as its close box does (the window manager's Alt+F4); on a
# bare X server, where nothing closes windows, Escape where it works.
close_window() {
    e2e_focus "$1" >/dev/null
    if ((managed)); then xdotool key alt+F4; else xdotool key Escape; fi
    local i
    for ((i = 0; i < 60; i++)); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
    e2e_log "  window $1 did not close"
    return 1
}

# --- first start: centred on the screen by the outer size
rm -f "$ini"
launch
e2e_check "the main window is framed ($(e2e_frame_extents "$e2e_wid"))" true
e2e_check "first start: the outer frame is centred on the screen" placed "$e2e_wid" \
    "$(((screen_w - main_w) / 2)) $(((screen_h - main_h) / 2)) $main_w $main_h"
e2e_screenshot root "wm-placement-$TRELVINO_E2E_WM-start" >/dev/null

# --- help window: docked below, round after round (on a bare X server the
# window cannot be closed from outside, so one round)
rounds=4
((managed)) || rounds=1
for ((round = 1; round <= rounds; round++)); do
    e2e_open_help || { e2e_check "F1 shows the help window" false; break; }
    e2e_check "round $round: the help window docks below the main window" placed "$help" \
        "$main_x $((main_y + main_h)) $help_w $help_h"
    ((round == 1)) && e2e_screenshot root "wm-placement-$TRELVINO_E2E_WM-help" >/dev/null
    ((managed)) && e2e_check "round $round: closing the help window hides it" close_window "$help"
done

# --- help window above: the main window moved so low that the room below is
# one pixel short of the help window's height, then exactly its height
move_main_to() { # outer top wanted
    local i
    for ((i = 0; i < 3; i++)); do
        read_main
        ((main_y == $1)) && return 0
        xdotool windowmove --sync "$e2e_wid" x $(($(xwininfo -id "$e2e_wid" |
            awk '/Absolute upper-left Y/ { print $4 }') + $1 - main_y)) 2>/dev/null
        sleep 0.2
    done
    read_main
    ((main_y == $1)) || { e2e_log "  main window at $main_y, not $1"; return 1; }
}
if ((managed)); then
    for room in short exact; do
        top=$((screen_h - main_h - help_h + 1))
        [[ $room == exact ]] && top=$((screen_h - main_h - help_h))
        e2e_check "the main window moves to outer top $top" move_main_to "$top"
        e2e_open_help
        expected_top=$((main_y - help_h))
        [[ $room == exact ]] && expected_top=$((main_y + main_h))
        e2e_check "room below $room: the help window docks at outer top $expected_top" \
            placed "$help" "$main_x $expected_top $help_w $help_h"
        [[ $room == short ]] && e2e_screenshot root wm-placement-help-above >/dev/null
        close_window "$help" >/dev/null
    done
fi

# --- about box: centred on the main window, halves truncated, at every
# opening (the frame of the last showing stands in until the new one comes)
for opening in 1 2 3; do
    e2e_focus "$e2e_wid" >/dev/null
    read_main
    xdotool key alt+h i
    info=$(e2e_wait_window "Info über Trelvino") || { e2e_check "the about box opens" false; break; }
    e2e_wait_framed "$info"
    read -r _ _ info_w info_h < <(e2e_outer "$info")
    e2e_check "opening $opening: the about box is centred on the main window" placed "$info" \
        "$((main_x + main_w / 2 - info_w / 2)) $((main_y + main_h / 2 - info_h / 2)) $info_w $info_h"
    ((opening == 1)) && e2e_screenshot root "wm-placement-$TRELVINO_E2E_WM-about" >/dev/null
    xdotool key Escape
    sleep 0.2
done

# --- options dialog: centred (the first showing keeps it on the screen),
# always-on-top switched on and off from it
options_round() { # which (first|again) switch-key close-how
    e2e_focus "$e2e_wid" >/dev/null
    read_main
    xdotool key alt+p o
    options=$(e2e_wait_window "Optionen") || { e2e_check "the options dialog opens" false; return; }
    e2e_wait_framed "$options"
    read -r _ _ opt_w opt_h < <(e2e_outer "$options")
    local x=$((main_x + main_w / 2 - opt_w / 2)) y=$((main_y + main_h / 2 - opt_h / 2))
    if [[ $1 == first ]]; then
        x=$((main_x + (main_w - opt_w) / 2)) y=$((main_y + (main_h - opt_h) / 2))
        ((x < 0)) && x=0
        ((y < 0)) && y=0
    fi
    e2e_check "options dialog ($1 showing) is centred on the main window" placed "$options" \
        "$x $y $opt_w $opt_h"
    ((managed)) && e2e_check "options dialog stands above the main window" \
        e2e_stacked_above "$options" "$e2e_wid"
    # "Immer im Vordergrund": the eighth control in the tab order.
    # shellcheck disable=SC2086 # one key name a word
    xdotool key $2
    if [[ $3 == closebox ]] && ((managed)); then close_window "$options" >/dev/null
    else xdotool key Escape; fi
    sleep 0.3
}
on_top() { [[ "$(e2e_wm_state "$e2e_wid")" == *_NET_WM_STATE_ABOVE* ]]; }
not_on_top() { ! on_top; }
options_round first "Tab Tab Tab Tab Tab Tab Tab space" escape
if ((managed)); then
    e2e_check "closing the options dialog with Immer im Vordergrund makes the window topmost" on_top
    read -r x y _ _ < <(e2e_outer "$e2e_wid")
    e2e_check "the topmost window keeps its place" e2e_equal "$main_x $main_y" "$x $y"
fi
options_round again "space" closebox
((managed)) && e2e_check "unchecked and closed by the close box: the window is no longer topmost" \
    not_on_top

# --- saved places: one off every screen opens centred; one partly off the
# screen but with its title bar reachable is kept exactly
printf '[Fenster]\nSpeichern=1\nX-Position=1300\nY-Position=1100\n' >"$ini"
launch
e2e_check "a saved place off every screen opens centred" placed "$e2e_wid" \
    "$(((screen_w - main_w) / 2)) $(((screen_h - main_h) / 2)) $main_w $main_h"
printf '[Fenster]\nSpeichern=1\nX-Position=-100\nY-Position=900\n' >"$ini"
launch
e2e_check "a saved place partly off the screen is kept exactly" placed "$e2e_wid" \
    "-100 900 $main_w $main_h"

e2e_finish
