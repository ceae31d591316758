#!/usr/bin/env bash
# Smoke test of the real program on a private X server: it starts from a
# scratch folder, shows its main window with computed results, takes real
# key presses in the thrust-line fields, recomputes, and ends through its
# menu. Results are read from the accessibility tree; screenshots go to
# tests/e2e/out/ for a human to look at.
# Usage: smoke.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: smoke.sh PATH-TO-trelvino}
title=$e2e_title
vk_caption="Versatz des Kopfspants (VK):"
vm_caption="Versatz der Motorachse (VM):"
width_field="Breite des Rumpfs bzw. des Motordoms in mm"
tree=""

e2e_init smoke
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_buses || e2e_abort "no accessibility bus"
program=$(e2e_scratch_copy "$binary")
e2e_check "the main window appears" e2e_start_app "$program" "$title"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"
tree="$e2e_tmp/tree.txt"

# A result label's text from a fresh tree; the other checks of the same
# moment then read the tree file already taken.
result() {
    e2e_a11y_dump trelvino "$tree" && e2e_label_after "$1" "$tree"
}
shown() { e2e_label_after "$1" "$tree"; }

# A screenshot with several distinct colours: a window drawn, not a blank
# rectangle. Keeps its path in `shot`.
drawn() {
    local colours
    shot=$(e2e_screenshot "$e2e_wid" "$1") || return 1
    colours=$(identify -format %k "$shot")
    ((colours > 50)) || { e2e_log "  $shot has only $colours colours"; return 1; }
}

# A screenshot that differs from the one before in many pixels, retaken
# for up to 2 s while the window repaints.
changed() {
    local before=$shot pixels i
    for ((i = 0; i < 20; i++)); do
        drawn "$1" || return 1
        pixels=$(compare -metric AE "$before" "$shot" null: 2>&1) || true
        ((${pixels%% *} > 1000)) && return 0
        sleep 0.1
    done
    e2e_log "  only $pixels pixels differ from $before"
    return 1
}

# The window's inner size is the fixed client area plus the menu bar.
size_check() {
    local width height
    read -r width height < <(xwininfo -id "$e2e_wid" |
        awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
    [[ $width -eq 433 && $height -gt 281 && $height -lt 320 ]] || {
        e2e_log "  window is ${width}x${height}"; return 1; }
}

e2e_check "main window is 433 wide, 281 high plus the menu bar" size_check
e2e_check "at start the tool shows VK for width 50, angle 3" \
    e2e_equal "2,6 mm" "$(e2e_poll "2,6 mm" result "$vk_caption")"
e2e_check "at start the tool shows VM for length 100, angle 3" \
    e2e_equal "5,2 mm" "$(shown "$vm_caption")"
e2e_check "start screenshot is drawn" drawn smoke-start

# The focus starts in the width field; replace its "50" with "60".
e2e_check "the window takes the keyboard focus" e2e_focus "$e2e_wid"
xdotool key --delay 30 End BackSpace BackSpace
xdotool type --delay 30 -- "60"
e2e_check "typing the width recomputes VK" \
    e2e_equal "3,1 mm" "$(e2e_poll "3,1 mm" result "$vk_caption")"
e2e_check "typed width is in the field" \
    e2e_equal "60" "$(e2e_field_text "$width_field" "$tree")"
e2e_check "VM does not depend on the width" e2e_equal "5,2 mm" "$(shown "$vm_caption")"

# Tab to the angle field and make it 5 degrees.
xdotool key --delay 30 Tab End BackSpace
xdotool type --delay 30 -- "5"
e2e_check "angle 5 recomputes VM" e2e_equal "8,7 mm" "$(e2e_poll "8,7 mm" result "$vm_caption")"
e2e_check "angle 5 recomputes VK" e2e_equal "5,2 mm" "$(shown "$vk_caption")"
e2e_check "screenshot after typing is drawn" drawn smoke-typed

# Ctrl+Tab walks through the other two pages, each drawn over the last.
for page in spritmix spritverbrauch; do
    xdotool key ctrl+Tab
    e2e_check "Ctrl+Tab shows page $page" changed "smoke-$page"
done

# Programm > Beenden through the keyboard ends the program.
xdotool key --delay 100 alt+p e
e2e_check "Programm > Beenden ends the program with status 0" e2e_app_ended
ini="$(dirname "$program")/Trelvino.ini"
e2e_check "the settings file is written beside the program" test -s "$ini"
[[ -f "$ini" ]] && cp "$ini" "$e2e_out/smoke-Trelvino.ini"

e2e_finish
