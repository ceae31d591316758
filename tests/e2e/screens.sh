#!/usr/bin/env bash
# Screenshots of every window of the real program for a human to look at,
# in one look (1x, 2x, dark, or a font set): the three pages (and the
# gasoline panel), the options dialog, the about box and the help window,
# into tests/e2e/out/screens-LOOK-*.png. Checks that each window was drawn
# whole at the size the look's scale gives, that a page change redraws the
# tabs and the page and a panel change the page alone, and that long
# results are cut with "…" and short ones are not.
# With the test tool print_demo given, the mix table printed to a PDF file
# in a scaled or dark look must be the page printed without it, word for
# word and pixel for pixel.
# Usage: screens.sh PATH-TO-trelvino LOOK [PATH-TO-print_demo]
#   LOOK: 1x | 1.5x | 2x (QT_SCALE_FACTOR) | dpi144 | dpi192 (X resource
#   Xft.dpi) | dark (the GTK theme's dark variant) | dejavu (only DejaVu
#   Sans installed, as fontconfig sees it)
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: screens.sh PATH-TO-trelvino LOOK}
look=${2:-1x}
demo=${3:-}
title=$e2e_title

e2e_init "screens-$look"
# A screen big enough for the main window and the help window docked below
# it at 2x, so that both are whole on the pictures.
e2e_screen_size=2560x2048x24
e2e_start_xvfb || e2e_abort "no X server"
scale=1
case $look in
1x) ;;
1.5x | 2x) scale=${look%x}; export QT_SCALE_FACTOR=$scale ;;
dpi144 | dpi192)
    scale=$(awk -v d="${look#dpi}" 'BEGIN { print d / 96 }')
    # The X resource as xrdb would set it, on the root window.
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${look#dpi}" ;;
dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_STYLE_OVERRIDE=fusion ;;
dejavu)
    mkdir -p "$e2e_tmp/fonts"
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$e2e_tmp/fonts/"
    cat >"$e2e_tmp/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$e2e_tmp/fonts</dir><cachedir>$e2e_tmp/fontcache</cachedir></fontconfig>
CONF
    export FONTCONFIG_FILE="$e2e_tmp/fonts.conf" ;;
*) e2e_abort "unknown look $look" ;;
esac

program=$(e2e_scratch_copy "$binary")
e2e_check "the main window appears" e2e_start_app "$program" "$title"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"
e2e_focus "$e2e_wid"
e2e_drawn_anew "$e2e_wid"

# Runs a command (keys, a click) and waits until the main window shows what
# it changed: drawn anew, then still.
then_drawn() {
    local before
    before=$(e2e_picture_sum "$e2e_wid")
    "$@"
    e2e_drawn_anew "$e2e_wid" "$before"
}

window_size() { # WID
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}
# A window's size is its logical size times the scale (to the pixel).
sized() { # WID WIDTH HEIGHT-MIN HEIGHT-MAX
    local w h
    read -r w h < <(window_size "$1")
    local want_w want_lo want_hi
    want_w=$(awk -v a="$2" -v s="$scale" 'BEGIN { printf "%d", a * s + 0.5 }')
    want_lo=$(awk -v a="$3" -v s="$scale" 'BEGIN { printf "%d", a * s }')
    want_hi=$(awk -v a="$4" -v s="$scale" 'BEGIN { printf "%d", a * s + 1 }')
    ((w == want_w && h >= want_lo && h <= want_hi)) || {
        e2e_log "  window is ${w}x${h}, expected $want_w x $want_lo..$want_hi"; return 1; }
}
# A picture of a window, for a human to look at and for the checks below
# to read (a picture that could not be taken fails the checks that read it).
shot() { # WID NAME
    e2e_screenshot "$1" "screens-$look-$2" >/dev/null
}
picture() { echo "$e2e_out/screens-$look-$1.png"; }
at() { awk -v a="$1" -v s="$scale" 'BEGIN { printf "%d", a * s }'; }

# The picture holds the whole window, drawn: as large as the window is
# now, and not one flat colour.
drawn() { # WID NAME
    local w h size spread
    read -r w h < <(window_size "$1")
    size=$(identify -format '%wx%h' "$(picture "$2")" 2>/dev/null)
    [[ $size == "${w}x$h" ]] || { e2e_log "  picture ${size:-missing} of a ${w}x$h window"; return 1; }
    spread=$(convert "$(picture "$2")" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || { e2e_log "  a flat picture ($spread)"; return 1; }
}
# The main window's rows: its tabs (their upper part, which the selected
# tab is drawn into), and the page below them. The client area is the
# window's bottom 281 rows (times the scale), under the menu bar; the page
# control stands 8 rows into it.
client_top() { echo $(($(window_size "$e2e_wid" | cut -d' ' -f2) - $(at 281))); }
tab_rows() { echo "$(($(client_top) + $(at 8))) $(at 18)"; }
page_rows() { echo "$(($(client_top) + $(at 48))) $(at 225)"; }
# How many pixels two pictures differ by in a band of rows.
pixels_differ() { # NAME-A NAME-B FIRST-ROW ROWS
    convert "$(picture "$1")" -crop "x$4+0+$3" +repage "$e2e_tmp/band-a.png"
    convert "$(picture "$2")" -crop "x$4+0+$3" +repage "$e2e_tmp/band-b.png"
    compare -metric AE "$e2e_tmp/band-a.png" "$e2e_tmp/band-b.png" null: 2>&1
}
# Between two pictures, the tabs and the page changed (CHANGED: both) or
# the page alone (CHANGED: page): at least 100 pixels each, none in the
# tabs for a page-only change.
changed() { # NAME-BEFORE NAME-AFTER CHANGED
    local tabs page
    # shellcheck disable=SC2046 # the rows are two numbers
    tabs=$(pixels_differ "$1" "$2" $(tab_rows))
    # shellcheck disable=SC2046
    page=$(pixels_differ "$1" "$2" $(page_rows))
    [[ $tabs =~ ^[0-9]+$ && $page =~ ^[0-9]+$ ]] || { e2e_log "  no comparison: $tabs $page"; return 1; }
    if [[ $3 == both ]]; then
        ((tabs > 100 && page > 100)) || { e2e_log "  $tabs pixels of the tabs, $page of the page differ"; return 1; }
    else
        ((tabs == 0 && page > 100)) || { e2e_log "  $tabs pixels of the tabs, $page of the page differ"; return 1; }
    fi
}
# The result lines that differ between two pictures of page Motorzug (right
# of the unit captions, where only the results change), each "cut" when it
# ends in "…" (cut_text.py), as one line of words.
results_shown() { # NAME-BEFORE NAME-AFTER
    local name
    for name in "$1" "$2"; do
        convert "$(picture "$name")" -colorspace Gray -compress none "$e2e_tmp/$name.pgm" || return 1
    done
    /usr/bin/python3 "$e2e_dir/cut_text.py" "$e2e_tmp/$1.pgm" "$e2e_tmp/$2.pgm" "$(at 360)" |
        paste -sd' '
}
results_are() { # NAME-BEFORE NAME-AFTER EXPECTED
    e2e_equal "$3" "$(results_shown "$1" "$2")"
}

e2e_check "the main window is 433 (x scale) wide" sized "$e2e_wid" 433 290 320
shot "$e2e_wid" motorzug
e2e_check "page Motorzug is drawn whole" drawn "$e2e_wid" motorzug
# Long results: whole up to the page's edge, otherwise cut with "…".
type_values() { # VALUE..., each into a field from the focused one on
    local value
    for value in "$@"; do
        xdotool key --delay 20 End shift+Home BackSpace
        xdotool type --delay 20 -- "$value"
        xdotool key Tab
    done
}
motorzug_values() { then_drawn type_values "$@"; } # WIDTH ANGLE LENGTH
motorzug_values 1000 60 10000
shot "$e2e_wid" motorzug-long
e2e_check "long offsets are shown cut with \"…\"" results_are motorzug motorzug-long "cut cut"
motorzug_values 50 90 100
shot "$e2e_wid" motorzug-90
e2e_check "the offsets at 90 degrees are shown cut with \"…\"" results_are motorzug-long motorzug-90 \
    "cut cut"
motorzug_values 50 3 100
shot "$e2e_wid" motorzug-short
e2e_check "short offsets are shown whole" results_are motorzug-90 motorzug-short "whole whole"
then_drawn xdotool key ctrl+Tab
shot "$e2e_wid" spritmix
e2e_check "Ctrl+Tab shows page Sprit mixen: its tab and the page are drawn anew" \
    changed motorzug-90 spritmix both
# The gasoline panel: a click on "Benzin" (at 216, 67 of the window's client
# area, times the scale), then back to methanol.
then_drawn xdotool mousemove --window "$e2e_wid" "$(at 216)" "$(at 67)" click 1
shot "$e2e_wid" spritmix-benzin
e2e_check "the gasoline panel replaces the methanol fields, the tabs stay" \
    changed spritmix spritmix-benzin page
then_drawn xdotool mousemove --window "$e2e_wid" "$(at 116)" "$(at 67)" click 1
# The pointer over the third tab: it is drawn highlighted.
then_drawn xdotool mousemove --window "$e2e_wid" "$(at 240)" "$(at 38)"
shot "$e2e_wid" hover
# Only the tab bar's row differs from the page as first shown.
tabs_differ() {
    local rows pixels
    rows=$(at 60)
    convert "$e2e_out/screens-$look-spritmix.png" -crop "x$rows+0+0" "$e2e_tmp/tabs.png"
    convert "$e2e_out/screens-$look-hover.png" -crop "x$rows+0+0" "$e2e_tmp/tabs-hot.png"
    pixels=$(compare -metric AE "$e2e_tmp/tabs.png" "$e2e_tmp/tabs-hot.png" null: 2>&1)
    if [[ ! $pixels =~ ^[0-9]+$ ]] || ((pixels <= 100)); then
        e2e_log "  the tab row: $pixels pixels differ"; return 1
    fi
}
e2e_check "the tab under the pointer is highlighted" tabs_differ
then_drawn xdotool key ctrl+Tab
shot "$e2e_wid" spritverbrauch
e2e_check "Ctrl+Tab shows page Spritverbrauch: its tab and the page are drawn anew" \
    changed spritmix spritverbrauch both
then_drawn xdotool key ctrl+Tab

# The secondary windows, each found by its title and closed again.
window_of() { timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
# After Escape: the window has gone and the main window has the focus again.
closed() { # TITLE
    e2e_check "Escape closes \"$1\"" e2e_equal "" "$(e2e_poll "" e2e_windows_named "$1")"
    e2e_focus "$e2e_wid"
}
xdotool key --delay 100 alt+p o
wid=$(window_of Optionen)
e2e_check "the options dialog appears" test -n "$wid"
[[ -n "$wid" ]] && {
    e2e_drawn_anew "$wid"; shot "$wid" optionen
    e2e_check "the options dialog is 329 x 153 (x scale)" sized "$wid" 329 153 153
    e2e_check "the options dialog is drawn whole" drawn "$wid" optionen
    xdotool key Escape
    closed Optionen
}
xdotool key --delay 100 alt+h i
wid=$(window_of "Info über Trelvino")
e2e_check "the about box appears" test -n "$wid"
[[ -n "$wid" ]] && {
    e2e_drawn_anew "$wid"; shot "$wid" info
    e2e_check "the about box is 289 x 169 (x scale)" sized "$wid" 289 169 169
    e2e_check "the about box is drawn whole" drawn "$wid" info
    xdotool key Escape
    closed "Info über Trelvino"
}
xdotool key F1
wid=$(window_of "Hilfe zu Trelvino")
e2e_check "the help window appears" test -n "$wid"
[[ -n "$wid" ]] && {
    e2e_drawn_anew "$wid"; shot "$wid" hilfe
    e2e_check "the help window is 433 x 177 (x scale)" sized "$wid" 433 177 177
    e2e_check "the help window is drawn whole" drawn "$wid" hilfe
}

if [[ $look == dark ]]; then
    # The theme's dark palette took: the window is mostly dark.
    dark() {
        local mean
        mean=$(convert "$e2e_out/screens-dark-spritverbrauch.png" -colorspace Gray -format '%[fx:mean]' info:)
        awk -v m="$mean" 'BEGIN { exit !(m < 0.45) }' || { e2e_log "  mean brightness $mean"; return 1; }
    }
    e2e_check "the window is drawn in the dark palette" dark
    # The about box keeps its light face, its OK button (at 108, 136, 73 x
    # 25) light with it.
    light_ok() {
        local mean
        mean=$(convert "$e2e_out/screens-dark-info.png" -crop 73x25+108+136 -colorspace Gray \
            -format '%[fx:mean]' info:)
        awk -v m="$mean" 'BEGIN { exit !(m > 0.6) }' || { e2e_log "  the OK button's mean brightness $mean"; return 1; }
    }
    e2e_check "the about box's OK button is light on its light face" light_ok
fi

# The printout does not depend on the screen's look.
# shellcheck disable=SC2054 # the commas are the decimal separator
mix=(edtMengeGesamtMethanol=5 edtProzentMethanol=70 edtProzentOel=18 edtProzentNitro=10
    edtProzentZusatz=2 edtMengeMethanol=3,5 edtMengeOel=0,9 edtMengeNitro=0,5
    edtMengeZusatz=0,1 edtPreisMengeMethanol=8,75 edtPreisMengeOel=10,80
    edtPreisMengeNitro=20,00 edtPreisMengeZusatz=2,00 edtZusatz=Zusatz
    "lblGesamtpreis=Gesamtpreis: 41,55")
same_printout() {
    local base="$e2e_tmp/print-plain" here="$e2e_tmp/print-$look" differ
    env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u QT_STYLE_OVERRIDE \
        -u FONTCONFIG_FILE DISPLAY= QT_QPA_PLATFORM=offscreen \
        "$demo" --pdf "$base.pdf" "${mix[@]}" >/dev/null 2>&1 || { e2e_log "  plain printout failed"; return 1; }
    QT_QPA_PLATFORM=xcb "$demo" --pdf "$here.pdf" "${mix[@]}" >/dev/null 2>&1 || { e2e_log "  printout failed"; return 1; }
    (($(pdftotext -bbox "$base.pdf" - | grep -c '<word') > 20)) ||
        { e2e_log "  the plain page holds too few words"; return 1; }
    # The words and their boxes (the header holds the creation time).
    cmp -s <(pdftotext -bbox "$base.pdf" - | grep '<word') \
        <(pdftotext -bbox "$here.pdf" - | grep '<word') ||
        { e2e_log "  the words or their boxes differ"; return 1; }
    pdftoppm -r 100 -gray -singlefile "$base.pdf" "$base"
    pdftoppm -r 100 -gray -singlefile "$here.pdf" "$here"
    differ=$(compare -metric AE "$base.pgm" "$here.pgm" null: 2>&1)
    [[ $differ == 0 ]] || { e2e_log "  $differ pixels differ"; return 1; }
}
# (Only the screen's looks: with another face the page has other glyphs.)
[[ -n $demo && $look != 1x && $look != dejavu ]] && e2e_check "the printout is the same as without the $look look" same_printout

e2e_finish
