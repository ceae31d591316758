#!/usr/bin/env bash
# The Debian package, end to end: tools/package.sh packs it from build/ (the
# Release tree the tests run on); lintian finds no error in it, its desktop
# entry and AppStream metainfo are valid, and man shows its English manual
# page by default and the German one to a German locale. Unpacked with
# dpkg -x into a scratch root, the program runs there, started through a
# symbolic link, as the ordinary user nobody with a scratch home, where it
# cannot write beside itself: it prints the mix table through the unpacked
# printer module to a private cups-pdf queue, ends through its menu, and
# leaves its settings in that home's .config/trelvino/Trelvino.ini. Last,
# the portable folder that cmake --install makes from the same build still
# keeps Trelvino.ini beside the program.
#
#   tests/e2e/package.sh
#
# Runs as root (dpkg, setpriv, cupsd, cups-pdf). Prints "N passed, N failed".
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/cups.sh
source "$(dirname "$0")/cups.sh"

repo=$(cd "$e2e_dir/../.." && pwd)
build=${TRELVINO_BUILD_DIR:-build}
[[ $build == /* ]] || build="$repo/$build"
title=$e2e_title
app_id=$e2e_app_id

e2e_init package
[[ $(id -u) == 0 ]] || e2e_abort "needs root (dpkg -x owners, setpriv, cupsd)"
chmod 755 "$e2e_tmp" # the user nobody must reach its home and the program

# --- the package and its checks
started=$SECONDS
deb=$(cd "$repo" && bash tools/package.sh 2>"$e2e_tmp/package.log") ||
    { tail -n 30 "$e2e_tmp/package.log" >&2; e2e_abort "tools/package.sh failed"; }
e2e_log "tools/package.sh took $((SECONDS - started)) s: $deb"
deb="$repo/$deb"

lintian_clean() {
    lintian --fail-on error,warning "$deb" >"$e2e_tmp/lintian.txt" 2>&1
    local status=$?
    sed -n '/^[EWI]: /p' "$e2e_tmp/lintian.txt" >&2
    return $status
}
e2e_check "lintian finds no error and no warning" lintian_clean

unpacked="$e2e_tmp/root"
dpkg -x "$deb" "$unpacked" || e2e_abort "dpkg -x failed"
e2e_check "the desktop entry is valid" \
    desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop"
e2e_check "its Exec is a plain trelvino" \
    grep -qx 'Exec=trelvino' "$unpacked/usr/share/applications/$app_id.desktop"
e2e_check "the metainfo is valid" \
    appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
e2e_check "its StartupWMClass is the windows' class name" \
    grep -qx 'StartupWMClass=trelvino' "$unpacked/usr/share/applications/$app_id.desktop"
# man's default page is the English one; a German locale gets the German
# one from de/man1 (the pages themselves: tests/data/manual_page.sh).
man_heading() { # LANG
    env -i PATH=/usr/bin:/bin HOME="$e2e_tmp" MANPATH="$unpacked/usr/share/man" LANG="$1" \
        man trelvino 2>/dev/null | grep -E '^[^[:space:]]' | sed -n 2p
}
e2e_check "man trelvino is English by default" \
    test "$(man_heading C.UTF-8)" == NAME -a "$(man_heading en_US.UTF-8)" == NAME
e2e_check "and German under a German locale" \
    test "$(man_heading de_DE.UTF-8)" == BEZEICHNUNG
control_field() { dpkg-deb --field "$deb" "$1"; }
e2e_check "it depends on Qt's German texts" \
    grep -qw 'qt6-translations-l10n' <<<"$(control_field Depends)"
e2e_check "it recommends xdg-utils for the links" \
    grep -qw 'xdg-utils' <<<"$(control_field Recommends)"
module=$(find "$unpacked/usr/lib" -path '*/trelvino/trelvino-printer.so')
e2e_check "the printer module is in the private library folder, not beside the program" \
    test -n "$module" -a ! -e "$unpacked/usr/bin/trelvino-printer.so"

# --- a private CUPS server with a cups-pdf queue of this test's own
cups_available || e2e_abort "cannot print here"
cups_start || e2e_abort "cupsd does not start"
cups_default_pdf_queue || e2e_abort "no PDF queue"

e2e_start_xvfb || e2e_abort "no X server"

# Runs a program as nobody with its own home (and runtime folder), from the
# scratch folder, not the program's folder; sets e2e_app_pid and e2e_wid.
start_as_nobody() { # PROGRAM HOME
    local program=$1 home=$2
    mkdir -p "$home" "$home.run" && chmod 700 "$home.run"
    chown nobody:nogroup "$home" "$home.run"
    (cd "$e2e_tmp" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home.run" DISPLAY="$DISPLAY" \
        LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 CUPS_SERVER="$CUPS_SERVER" "$program") \
        >"$e2e_tmp/app.out" 2>"$e2e_tmp/app.err" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
    e2e_wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
    [[ -n "$e2e_wid" ]] || { e2e_log "  no window; output:"; cat "$e2e_tmp/app.err" >&2; return 1; }
    e2e_focus "$e2e_wid"
}

# Programm > Beenden; the program ends with status 0 within 5 s.
quit_program() {
    xdotool key --delay 100 alt+p e
    e2e_app_ended
}

pdf_shows_table() {
    pdftotext "$1" - | grep -q "Methanol"
}

# --- the unpacked program, as nobody, started through a link in another
# folder: the module and the settings place follow the program's real path
home="$e2e_tmp/home-nobody"
mkdir -p "$e2e_tmp/links" && ln -s "$unpacked/usr/bin/trelvino" "$e2e_tmp/links/trelvino"
e2e_check "the unpacked program shows its window as nobody" \
    start_as_nobody "$e2e_tmp/links/trelvino" "$home"
[[ -n "$e2e_wid" ]] || e2e_abort "no main window"
e2e_screenshot "$e2e_wid" package-main >/dev/null
xdotool key ctrl+Tab
cups_mark
xdotool key ctrl+p
e2e_check "Ctrl+P prints through the unpacked module" cups_collect_pdf "$e2e_tmp/table.pdf"
e2e_check "the printed page holds the mix table" pdf_shows_table "$e2e_tmp/table.pdf"
e2e_check "Programm > Beenden ends it" quit_program
ini="$home/.config/trelvino/Trelvino.ini"
e2e_check "the settings are in the home's .config/trelvino/Trelvino.ini" \
    grep -q '^Tooltips=1' "$ini"
e2e_check "nothing is written beside the unpacked program" \
    test ! -e "$unpacked/usr/bin/Trelvino.ini"
e2e_check "no error was shown or printed" test ! -s "$e2e_tmp/app.err"

# --- the portable folder from the same build, owned by its user
portable="$e2e_tmp/portable"
cmake --install "$build" --prefix "$portable" >"$e2e_tmp/install.log" 2>&1 ||
    e2e_abort "cmake --install failed"
chown -R nobody:nogroup "$portable"
home="$e2e_tmp/home-portable"
e2e_check "the portable program shows its window as nobody" \
    start_as_nobody "$portable/trelvino" "$home"
e2e_check "Programm > Beenden ends it" quit_program
e2e_check "the portable folder keeps Trelvino.ini beside the program" \
    grep -q '^Tooltips=1' "$portable/Trelvino.ini"
e2e_check "and nothing in the home" test ! -e "$home/.config"
e2e_check "its desktop entry points at the folder" \
    grep -qx "Exec=\"$portable/trelvino\"" "$portable/trelvino.desktop"

e2e_log "took $((SECONDS - started)) s in all"
e2e_finish
