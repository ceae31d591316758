#!/usr/bin/env bash
# The real program printing to an IPP Everywhere printer: ippeveprinter on
# a local port, reached through a driverless queue of a private CUPS server
# (no printer description of its own, the paper from the printer's
# attributes). A methanol mix is typed with real keys and printed with
# Ctrl+P; the PDF the printer received is checked like every printout
# (print_case.sh): a Letter sheet (612 x 792 pt), the texts at their anchors,
# the grid, the page origin at the printable corner, and the same page as
# print_demo's for the shown texts. Then the same printer with reverse
# portrait as its default: the page arrives turned half round.
#
#   tests/e2e/print_everywhere.sh PATH-TO-trelvino BUILD_DIR
#
# Runs as root (cupsd). Prints "N passed, N failed"; pictures of the pages
# go to tests/e2e/out/.
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"
# shellcheck source=tests/e2e/print_case.sh
source "$(dirname "$0")/print_case.sh"

binary=${1:?usage: print_everywhere.sh PATH-TO-trelvino BUILD_DIR}
build=${2:?usage: print_everywhere.sh PATH-TO-trelvino BUILD_DIR}
demo=$build/tests/print/print_demo
title=$e2e_title

e2e_init print_everywhere
[[ -x "$demo" ]] || e2e_abort "$demo is not built"
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
if ! cups_add_everywhere_queue letter || ! cups_set_default "$cups_queue"; then
    e2e_abort "no IPP Everywhere printer"
fi
e2e_check "the IPP Everywhere queue is the default" cups_default_is "$cups_queue"
read -r _ _ origin_x origin_y < <(cups_paper "$cups_queue")
e2e_log "the printer's printable area starts at $origin_x,$origin_y mm"

e2e_launch_program "$binary" "$title"
xdotool key ctrl+Tab
type_methanol_mix
read_shown "${methanol_sources[@]}"

page_size="612 x 792" turned=""
print_case letter 5 methanol_layout nitro additive

# Reverse portrait: the page drawn half round, and received so.
if ! cups_add_everywhere_queue reverse_portrait -o orientation-requested-default=6 ||
    ! cups_set_default "$cups_queue"; then
    e2e_abort "no second IPP Everywhere printer"
fi
turned=upside
print_case reverse_portrait 5 methanol_layout nitro additive

e2e_finish
