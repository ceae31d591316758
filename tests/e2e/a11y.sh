#!/usr/bin/env bash
# What assistive technology finds in the real program: on a private X
# server with the accessibility bus, every page of the main window is
# checked against the table of names and descriptions in
# docs/accessibility.md (one pass per page and panel), then each tool is
# used with real keys and its results are read back through the tree only:
# the fields by their accessible names, the result labels by their
# descriptions.
# Usage: a11y.sh PATH-TO-trelvino
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

binary=${1:?usage: a11y.sh PATH-TO-trelvino}
title=$e2e_title
total="Gesamtpreis der berechneten Mischung"

e2e_init a11y
e2e_launch_program "$binary" "$title"

# The controls of each page, "role|name|description|groups".
motorzug_controls=(
    "text|Rumpfbreite|Breite des Rumpfs bzw. des Motordoms in mm|"
    "text|Seitenzug|Gewünschter Seitenzug in Grad|"
    "text|Einbaulänge|Einbaulänge des Motors in mm|"
    "label|*|Versatz des Kopfspants (VK)|"
    "label|*|Versatz der Motorachse (VM)|"
    "push button|Hilfe|Hilfe zu Motorzug / -sturz|"
)
spritmix_controls=(
    "radio button|Methanol|Methanolmischung berechnen|"
    "radio button|Benzin|Benzinmischung berechnen|"
    "label|*|$total|"
    "push button|Drucken|Ausdruck auf Standarddrucker|"
    "push button|Hilfe|Hilfe zu Sprit mixen|"
)
methanol_panel=(
    "text|Gesamtmenge|Gesamtmenge der Mischung|"
    "text|Methanol Anteil %|Prozentualer Anteil Methanol|"
    "text|Methanol Preis/Liter|Preis pro Liter Methanol|"
    "text|Methanol Menge|Anteil des Methanols in Liter|"
    "text|Methanol Preis|Preis der berechneten Menge Methanol|"
    "text|Öl Anteil %|Prozentualer Anteil Öl|"
    "text|Öl Preis/Liter|Preis pro Liter Öl|"
    "text|Öl Menge|Anteil des Öls in Liter|"
    "text|Öl Preis|Preis der berechneten Menge Öl|"
    "text|Nitromethan Anteil %|Prozentualer Anteil Nitromethan|"
    "text|Nitromethan Preis/Liter|Preis pro Liter Nitromethan|"
    "text|Nitromethan Menge|Anteil des Nitromethans in Liter|"
    "text|Nitromethan Preis|Preis der berechneten Menge Nitromethan|"
    "text|Zusatz Bezeichnung|Bezeichnung des Zusatzes|"
    "text|Zusatz Anteil %|Prozentualer Anteil Zusatz|"
    "text|Zusatz Preis/Liter|Preis pro Liter des Zusatzes|"
    "text|Zusatz Menge|Anteil des Zusatzes in Liter|"
    "text|Zusatz Preis|Preis der berechneten Menge des Zusatzes|"
)
benzin_panel=(
    "text|Gesamtmenge||"
    "text|Mischung: 1 zu||"
    "text|Benzin Menge||"
    "text|Benzin Preis/Liter||"
    "text|Benzin Preis||"
    "text|Öl Menge||"
    "text|Öl Preis/Liter||"
    "text|Öl Preis||"
)
spritverbrauch_controls=("push button|Hilfe|Hilfe zu Spriverbrauch|")
for engine in 1 2; do
    spritverbrauch_controls+=(
        "radio button|Methanol||Motor $engine/Kraftstoffart"
        "radio button|Benzin||Motor $engine/Kraftstoffart"
        "radio button|2-Takt||Motor $engine/Arbeitsprinzip"
        "radio button|4-Takt||Motor $engine/Arbeitsprinzip"
        "text|Hubraum Motor $engine|Hubraum des Motors in cm³|Motor $engine"
        "text|Drehzahl Motor $engine|Mittlere Drehzahl des Motors|Motor $engine"
        "label|*|Verbrauch Motor $engine|Motor $engine"
    )
done

# A result label's text, checked against the expected: result DESCRIPTION
# TEXT (waits for the recompute; the tree file then holds that moment).
result() {
    e2e_check "\"$1\" shows \"$2\"" e2e_wait_result "$1" "$2"
}
type_all() {
    local row
    for row in "$@"; do
        e2e_check "type ${row#*=} into \"${row%%=*}\"" e2e_type "${row%%=*}" "${row#*=}"
    done
}

# --- Motorzug / -sturz
e2e_dump && e2e_controls_present "$e2e_tree_file" "${motorzug_controls[@]}"
type_all "Rumpfbreite=120" "Seitenzug=4" "Einbaulänge=90"
result "Versatz des Kopfspants (VK)" "8,4 mm"
result "Versatz der Motorachse (VM)" "6,3 mm"
# A result too long for the page is drawn cut with "…"; its accessible name
# stays whole.
type_all "Rumpfbreite=1000" "Seitenzug=60" "Einbaulänge=10000"
result "Versatz des Kopfspants (VK)" "1732,1 mm"
result "Versatz der Motorachse (VM)" "17320,5 mm"

# --- Sprit mixen, methanol panel
xdotool key ctrl+Tab
e2e_dump && e2e_controls_present "$e2e_tree_file" "${spritmix_controls[@]}" "${methanol_panel[@]}"
type_all "Gesamtmenge=1" "Methanol Preis/Liter=1" "Öl Anteil %=10" "Öl Preis/Liter=1" \
    "Nitromethan Anteil %=60" "Nitromethan Preis/Liter=1" "Zusatz Anteil %=40" \
    "Zusatz Preis/Liter=1"
result "$total" "Gesamtpreis: 1,00"
e2e_fields_show "Methanol Anteil %=-10" "Methanol Menge=-0,1" "Öl Menge=0,1" \
    "Nitromethan Menge=0,6" "Zusatz Menge=0,4" "Methanol Preis=-0,10" "Öl Preis=0,10" \
    "Nitromethan Preis=0,60" "Zusatz Preis=0,40" "Zusatz Preis/Liter=1,00"

# --- Sprit mixen, gasoline panel: the kind's buttons end the tab order.
e2e_check "Tab reaches the Methanol button" e2e_tab_to "radio button" Methanol
xdotool key Right
benzin_shown() {
    e2e_dump && e2e_has_state checked "$(e2e_states "radio button" Benzin "" "$e2e_tree_file")" &&
        [[ -n $(e2e_field "Mischung: 1 zu" "$e2e_tree_file") ]]
}
e2e_check "the arrow key checks Benzin and shows its panel" benzin_shown
e2e_controls_present "$e2e_tree_file" "${spritmix_controls[@]}" "${benzin_panel[@]}"
type_all "Gesamtmenge=1" "Mischung: 1 zu=25" "Benzin Preis/Liter=1,6" "Öl Preis/Liter=12"
result "$total" "Gesamtpreis: 2,02"
e2e_fields_show "Benzin Menge=0,96" "Öl Menge=0,04" "Benzin Preis=1,54" "Öl Preis=0,48" \
    "Benzin Preis/Liter=1,60" "Öl Preis/Liter=12,00"

# --- Spritverbrauch: engine 2 becomes a gasoline four-stroke by arrow keys.
xdotool key ctrl+Tab
e2e_dump && e2e_controls_present "$e2e_tree_file" "${spritverbrauch_controls[@]}"
result "Verbrauch Motor 1" "Verbrauch: 15,75 ccm / Minute"
result "Verbrauch Motor 2" "Verbrauch: 21,81 ccm / Minute"
e2e_check "Tab reaches engine 1's speed" e2e_tab_to text "Drehzahl Motor 1"
xdotool key Tab
focus_on() {
    e2e_dump && e2e_equal "$1"$'\t'"$2" "$(e2e_focused "$e2e_tree_file")"
}
e2e_check "the next Tab reaches engine 2's fuel, Methanol" focus_on "radio button" Methanol
xdotool key Down Tab Down
checked_in_engine_2() {
    e2e_has_state checked "$(e2e_states "radio button" "$1" " Motor 2 " "$e2e_tree_file")"
}
result "Verbrauch Motor 2" "Verbrauch: 5,03 ccm / Minute"
e2e_check "engine 2 runs on Benzin" checked_in_engine_2 Benzin
e2e_check "engine 2 is a 4-Takt" checked_in_engine_2 4-Takt
result "Verbrauch Motor 1" "Verbrauch: 15,75 ccm / Minute"

e2e_finish
