#!/usr/bin/env bash
# For CI's throwaway machine only (root, nothing of its own to lose): installs
# the package that the tests built with apt-get, starts the installed
# program on a private X server, ends it through its menu, removes the
# package again and checks that nothing of it is left: no file it held and
# no dpkg entry. The settings the program wrote stay in the user's home,
# as they do for every program.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh

e2e_init ci_package
deb=$(bash tools/package.sh 2>"$e2e_tmp/package.log") ||
    { cat "$e2e_tmp/package.log" >&2; e2e_abort "tools/package.sh failed"; }
deb="$PWD/$deb"
# Every file of the package and its own folders (all named for it).
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|;s|/$||' | grep trelvino)

export DEBIAN_FRONTEND=noninteractive
e2e_check "apt-get installs the package" apt-get install -y -q "$deb"
e2e_check "the program is on the path" test "$(command -v trelvino)" = /usr/bin/trelvino

e2e_start_xvfb || e2e_abort "no X server"
e2e_check "the installed program shows its window" e2e_start_app /usr/bin/trelvino "$e2e_title"
ended() {
    local i
    xdotool key --delay 100 alt+p e
    for ((i = 0; i < 50; i++)); do
        e2e_alive "$e2e_app_pid" || { wait "$e2e_app_pid"; return; }
        sleep 0.1
    done
    return 1
}
[[ -n "$e2e_wid" ]] && e2e_focus "$e2e_wid" && e2e_check "Programm > Beenden ends it" ended
e2e_check "even root's settings go to the home, not beside the program" \
    test -s "$HOME/.config/trelvino/Trelvino.ini" -a ! -e /usr/bin/Trelvino.ini

e2e_check "apt-get removes the package" apt-get remove -y -q trelvino
left=()
for file in "${files[@]}"; do
    [[ -e "$file" || -L "$file" ]] && left+=("$file")
done
e2e_check "no file of the package is left" e2e_equal "" "${left[*]}"
e2e_check "dpkg knows the package no more" \
    e2e_equal "" "$(dpkg-query -W -f='${db:Status-Status}' trelvino 2>/dev/null)"
e2e_finish
