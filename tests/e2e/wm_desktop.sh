#!/usr/bin/env bash
# The program as a user of a German desktop meets it, under the window
# manager openbox:
# - every window (main window, options dialog, about box, help window,
#   error box) carries the program's icon and the class name that the
#   desktop entry names as StartupWMClass;
# - a number field's context menu opens (the picture shows it German);
# - the keypad's decimal key types the comma under a US keyboard layout;
# - a modal dialog minimised by the window manager does not leave the main
#   window blocked on its own: the window manager takes the main window
#   along, and bringing the main window back brings the dialog back;
# - the help text scrolls by PageDown, End and Home with the help window
#   active, on the first page, whose text is no tab stop;
# - the about box's links go to xdg-open, and without it a box says so.
# Usage: wm_desktop.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: wm_desktop.sh PATH-TO-trelvino}
title=$e2e_title
entry="$e2e_dir/../../data/$e2e_app_id.desktop"

e2e_init wm-desktop
e2e_start_xvfb || e2e_abort "no X server"
e2e_start_openbox || e2e_abort "no window manager"
e2e_start_buses || e2e_abort "no accessibility bus"
# A US layout, whose keypad decimal key types a full stop.
setxkbmap -layout us 2>>"$e2e_tmp/xkb.log" || e2e_abort "setxkbmap failed"
# The program finds only a recording xdg-open on its PATH (and no browser).
tools="$e2e_tmp/tools"
opened="$e2e_tmp/opened.txt"
mkdir -p "$tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$opened" >"$tools/xdg-open"
chmod +x "$tools/xdg-open"
e2e_tree_file="$e2e_tmp/tree.txt"
program=$(e2e_scratch_copy "$binary")
launcher="$(dirname "$program")/run"
printf '#!/bin/sh
PATH="%s" exec "%s"
' "$tools" "$program" >"$launcher"
chmod +x "$launcher"
e2e_check "the main window appears" e2e_start_app "$launcher" "$title"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"
e2e_start_reader trelvino
e2e_check "the main window takes the keyboard focus" e2e_focus "$e2e_wid"
e2e_wait_framed "$e2e_wid"

# --- icon and class name
class_of() { xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p'; }
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
has_identity() { # WID
    local icons size
    e2e_equal "\"$wanted_class\", \"$wanted_class\"" "$(class_of "$1")" || return 1
    icons=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null)
    for size in 16 48; do
        [[ $icons == *"Icon ($size x $size)"* ]] || { e2e_log "  no $size x $size icon"; return 1; }
    done
}
e2e_check "the desktop entry names a StartupWMClass" test -n "$wanted_class"
e2e_check "the main window carries the icon and the entry's class" has_identity "$e2e_wid"

# --- the keypad's decimal key, the German context menu
field_now() { e2e_dump && e2e_field "$1" "$e2e_tree_file"; }
e2e_check "the width field is reached by Tab" e2e_tab_to text Rumpfbreite
xdotool key End shift+Home BackSpace 1 KP_Decimal 5
e2e_check "the keypad's decimal key types the comma (US layout)" \
    e2e_equal "1,5" "$(e2e_poll "1,5" field_now Rumpfbreite)"
# The menu key opens the focused field's context menu, as a right click does.
xdotool key Menu
# Its texts are not in the accessibility tree; the window tests read them,
# the picture shows them.
popups() { # how many windows of the program besides the main window are shown
    xdotool search --all --pid "$e2e_app_pid" --onlyvisible '.*' 2>/dev/null | grep -cvx "$e2e_wid"
}
popup_open() {
    local i
    for ((i = 0; i < 30; i++)); do
        (($(popups) >= 1)) && return 0
        sleep 0.1
    done
    e2e_log "  no menu shown"
    return 1
}
e2e_check "the field's context menu opens" popup_open
e2e_drawn_anew root
e2e_screenshot root wm-desktop-context-menu >/dev/null
xdotool key Escape
e2e_check "Escape closes the context menu" e2e_equal 0 "$(e2e_poll 0 popups)"

# --- modal dialogs minimised by the window manager
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
shown_both() { viewable "$1" && viewable "$e2e_wid" && echo yes; } # DIALOG
not_alone() { # DIALOG: with the dialog minimised the main window is not left shown alone
    local i
    for ((i = 0; i < 40; i++)); do
        viewable "$1" || ! viewable "$e2e_wid" && return 0
        sleep 0.05
    done
    viewable "$1" || ! viewable "$e2e_wid" ||
        { e2e_log "  the main window stands alone while the dialog is minimised"; return 1; }
}
active_either() { # DIALOG: the window manager has given the focus to it or the main window
    local active
    active=$(e2e_active_window)
    [[ $active == "$1" || $active == "$e2e_wid" ]] && echo yes
}
back_with_main() { # DIALOG: bringing the main window back brings the dialog back, active
    xdotool windowactivate "$e2e_wid" 2>/dev/null
    # A click into the main window, off the dialog centred on it, once the
    # window manager has shown both again and given one of them the focus.
    [[ $(e2e_poll yes shown_both "$1") == yes ]] || return 1
    e2e_poll yes active_either "$1" >/dev/null
    xdotool mousemove --window "$e2e_wid" 15 290 click 1
    e2e_equal "$1" "$(e2e_poll "$1" e2e_active_window)" && viewable "$1"
}
modal_round() { # KEYS TITLE NAME (KEYS: the key strokes, separated by blanks)
    local dialog keys
    read -ra keys <<<"$1"
    e2e_focus "$e2e_wid"
    xdotool key --delay 100 "${keys[@]}"
    dialog=$(e2e_wait_window "$2")
    e2e_check "the $3 opens" test -n "$dialog"
    [[ -n "$dialog" ]] || return 0
    e2e_wait_framed "$dialog"
    e2e_check "the $3 carries the icon and the entry's class" has_identity "$dialog"
    e2e_check "the $3 is owned by the main window" \
        e2e_equal "$e2e_wid" "$(e2e_transient_for "$dialog")"
    e2e_screenshot "$dialog" "wm-desktop-${3// /-}" >/dev/null
    xdotool windowminimize "$dialog"
    e2e_check "minimising the $3 leaves no blocked main window alone" not_alone "$dialog"
    e2e_check "bringing the main window back brings the $3 back, active" back_with_main "$dialog"
    xdotool key Escape
    e2e_check "Escape closes the $3" e2e_equal "" "$(e2e_poll "" e2e_windows_named "$2")"
}
modal_round "alt+p o" Optionen "options dialog"
modal_round "alt+h i" "Info über Trelvino" "about box"

# --- the help text by keys, on the first page
e2e_focus "$e2e_wid"
xdotool key F1
help=$(e2e_wait_window "Hilfe zu Trelvino")
e2e_check "F1 opens the help window" test -n "$help"
e2e_wait_framed "$help"
e2e_check "the help window carries the icon and the entry's class" has_identity "$help"
e2e_check "the help window is active" e2e_equal "$help" "$(e2e_poll "$help" e2e_active_window)"
text_shot() { import -window "$help" -crop 400x120+12+36 +repage "$e2e_tmp/help-$1.png"; }
differ() { # A B: the pictures differ in more than 200 pixels
    local pixels
    pixels=$(compare -metric AE "$e2e_tmp/help-$1.png" "$e2e_tmp/help-$2.png" null: 2>&1)
    [[ $pixels =~ ^[0-9]+$ ]] && ((pixels > 200))
}
# Each key scrolls the text: its picture changes, then holds still.
scrolled() { # KEY NAME
    local before
    before=$(e2e_picture_sum "$help")
    xdotool key "$1"
    e2e_drawn_anew "$help" "$before"
    text_shot "$2"
}
text_shot top
scrolled Next page
scrolled End end
scrolled Home home
e2e_check "PageDown scrolls the help text" differ top page
e2e_check "End scrolls it further" differ page end
e2e_check "Home scrolls it back to the top" e2e_equal 0 \
    "$(compare -metric AE "$e2e_tmp/help-top.png" "$e2e_tmp/help-home.png" null: 2>&1)"
e2e_screenshot "$help" wm-desktop-help-end >/dev/null

# --- the about box's links: to xdg-open, and a box without it
e2e_focus "$e2e_wid"
xdotool key --delay 100 alt+h i
about=$(e2e_wait_window "Info über Trelvino")
e2e_check "the about box opens" test -n "$about"
e2e_wait_framed "$about"
e2e_check "the about box is active" e2e_equal "$about" "$(e2e_poll "$about" e2e_active_window)"
# The mail link stands at 52, 26 of the box, the web address at its right.
xdotool mousemove --window "$about" 70 32 click 1
handed() {
    local i
    for ((i = 0; i < 30; i++)); do
        grep -q '^mailto:.*?subject=Trelvino$' "$opened" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
e2e_check "the mail link is handed to xdg-open" handed
rm -f "$tools/xdg-open"
xdotool mousemove --window "$about" 250 32 click 1
box=$(e2e_wait_window "$title" "$e2e_wid")
e2e_check "without xdg-open a box comes" test -n "$box"
if [[ -n "$box" ]]; then
    e2e_wait_framed "$box"
    e2e_check "the box carries the icon and the entry's class" has_identity "$box"
    says() {
        e2e_dump && grep -q 'Kein Programm zum Öffnen des Links gefunden (xdg-open aus dem Paket xdg-utils)' \
            "$e2e_tree_file"
    }
    e2e_check "the box says in German what is missing" says
    e2e_screenshot "$box" wm-desktop-no-opener >/dev/null
    xdotool key Return
    e2e_check "Return closes the box" e2e_only_main_window "$title" 30
fi
xdotool key Escape

e2e_finish
