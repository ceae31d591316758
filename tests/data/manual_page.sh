#!/usr/bin/env bash
# The manual page as man shows it, at widths from a narrow terminal to a
# wide one: no German word and no path is split at a line's end (groff's
# hyphen, U+2010, ends no line), and groff has nothing to warn about; its
# header names the program's version.
# Usage: manual_page.sh PATH-TO-trelvino.1 VERSION
set -uo pipefail
usage="usage: manual_page.sh PATH-TO-trelvino.1 VERSION"
page=${1:?$usage}
version=${2:?$usage}
hyphen=$'\xe2\x80\x90' # U+2010 in UTF-8
failed=0
header=$(grep -m1 '^\.TH ' "$page")
if [[ $header != ".TH TRELVINO 1 \""*"\" \"Trelvino $version\" "* ]]; then
    echo "the header does not name version $version: $header"
    failed=1
fi
for width in 30 40 50 60 70 80 100; do
    split=$(groff -k -man -Tutf8 -P-c -rLL="${width}n" "$page" 2>&1 | grep -n "$hyphen\$")
    if [[ -n $split ]]; then
        echo "at $width columns, words split at the line's end:"
        echo "$split"
        failed=1
    fi
done
warnings=$(groff -ww -z -k -man "$page" 2>&1)
[[ -z $warnings ]] || { echo "groff warns: $warnings"; failed=1; }
((failed == 0)) && echo "manual page: no word split at any width, no warning"
exit "$failed"
