#!/usr/bin/env bash
# The manual pages as man shows them, installed where the package installs
# them (cmake --install of the component `manual` into a scratch prefix):
# `man trelvino` shows the English page by default and the German one
# under a German locale. Each page's header names the program's version,
# groff and man have nothing to warn about, no German or English word and
# no path is split at a line's end at widths from a narrow terminal to a
# wide one (groff's hyphen, U+2010, ends no line), and the languages' pages
# have the same sections and paragraphs, so that neither falls behind.
# Usage: manual_page.sh BUILD-DIR VERSION [CMAKE]
set -uo pipefail
usage="usage: manual_page.sh BUILD-DIR VERSION [CMAKE]"
build=${1:?$usage}
version=${2:?$usage}
cmake=${3:-cmake}
hyphen=$'\xe2\x80\x90' # U+2010 in UTF-8
failed=0
fail() {
    echo "$*"
    failed=1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/trelvino-manual.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$cmake" --install "$build" --component manual --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; exit 1; }
manpath="$scratch/usr/share/man"
english="$manpath/man1/trelvino.1.gz"
german="$manpath/de/man1/trelvino.1.gz"
for page in "$english" "$german"; do
    [[ -f $page ]] || { echo "not installed: ${page#"$scratch"}"; exit 1; }
done
mapfile -t pages < <(find "$manpath" -name 'trelvino.1.gz' | sort)

# The page's requests that make its shape: sections, tagged and plain
# paragraphs, in order.
shape() { zcat "$1" | grep -Eo '^\.(SH|TP|PP)' | tr '\n' ' '; }

for page in "${pages[@]}"; do
    name=${page#"$manpath/"}
    source="$scratch/$(tr / _ <<<"$name")"
    zcat "$page" >"${source%.gz}"
    source=${source%.gz}
    header=$(grep -m1 '^\.TH ' "$source")
    [[ $header == ".TH TRELVINO 1 \""*"\" \"Trelvino $version\" "* ]] ||
        fail "$name: the header does not name version $version: $header"
    for width in 30 40 50 60 70 80 100; do
        split=$(groff -k -man -Tutf8 -P-c -rLL="${width}n" "$source" 2>&1 | grep -n "$hyphen\$")
        [[ -z $split ]] || fail "$name at $width columns, words split at the line's end:"$'\n'"$split"
    done
    warnings=$(groff -ww -z -k -man "$source" 2>&1)
    [[ -z $warnings ]] || fail "$name: groff warns: $warnings"
    for locale in C.UTF-8 de_DE.UTF-8 C; do
        warnings=$(env -i PATH="$PATH" HOME="$scratch" LC_ALL="$locale" \
            man --warnings -l "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$name: man -l under $locale warns: $warnings"
    done
    [[ $(shape "$page") == "$(shape "$english")" ]] ||
        fail "$name: its sections and paragraphs differ from the English page's:" \
            $'\n'"  $(shape "$page")"$'\n'"  $(shape "$english")"
done

# Which page `man trelvino` shows: its first section heading, the line
# below the running header that starts at the margin. man chooses by
# LC_MESSAGES (LANGUAGE before it); a locale that has no page of its own,
# or none at all, gets the English one.
first_heading() { # ENVIRONMENT...
    env -i PATH="$PATH" HOME="$scratch" MANPATH="$manpath" MANWIDTH=80 "$@" man trelvino 2>/dev/null |
        grep -E '^[^[:space:]]' | sed -n 2p
}
cases=(
    # environment                                  | heading
    "LANG=en_US.UTF-8                              | NAME"
    "LANG=C                                        | NAME"
    "LANG=C.UTF-8                                  | NAME"
    "LANG=fr_FR.UTF-8                              | NAME"
    "                                              | NAME"
    "LANG=de_DE.UTF-8                              | BEZEICHNUNG"
    "LANG=de_CH.UTF-8                              | BEZEICHNUNG"
    "LANG=en_US.UTF-8 LC_MESSAGES=de_DE.UTF-8      | BEZEICHNUNG"
    "LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8      | NAME"
    "LANG=en_US.UTF-8 LC_ALL=de_DE.UTF-8           | BEZEICHNUNG"
    "LANG=en_US.UTF-8 LANGUAGE=de                  | BEZEICHNUNG"
)
for case in "${cases[@]}"; do
    read -ra environment <<<"${case%%|*}"
    expected=$(xargs <<<"${case#*|}")
    shown=$(first_heading "${environment[@]}")
    [[ $shown == "$expected" ]] ||
        fail "man trelvino under '${environment[*]}' shows '$shown', not the page headed $expected"
done

((failed == 0)) && echo "manual pages (${#pages[@]}): the page of each locale, no warning," \
    "no word split at any width, one shape"
exit "$failed"
