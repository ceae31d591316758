#!/usr/bin/env bash
# A check by hand, not part of the tests: settings files written by the
# program (through the probe's ini-set) read back through Windows' own
# profile reader (GetPrivateProfileStringW) as Wine implements it, from a
# small program built with MinGW-w64. Needs the Debian packages wine64 and
# g++-mingw-w64-x86-64-posix (about 170 MB; not among the build's
# dependencies) and a built probe:
#
#   bash tools/wine_profile_check.sh [BUILD]     (default build/)
#
# Prints one line per value, PASS or FAIL, and ends with the count.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
probe="$build/tools/probe/trelvino-probe"
wine=/usr/lib/wine/wine64
for need in "$probe" "$wine" "$(command -v x86_64-w64-mingw32-gcc-posix || true)"; do
    if [ ! -x "$need" ]; then
        echo "missing: ${need:-x86_64-w64-mingw32-gcc-posix} (apt-get install wine64 g++-mingw-w64-x86-64-posix; build the probe)" >&2
        exit 2
    fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/trelvino-wine.XXXXXX")
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=C.UTF-8
unset DISPLAY

cat >"$work/read.c" <<'EOF'
/* Prints SECTION/KEY=value (UTF-8) for each pair, as the profile reader gives it. */
#include <windows.h>
#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
    for (int i = 2; i + 1 < argc; i += 2) {
        wchar_t value[4096];
        char utf8[16384];
        DWORD n = GetPrivateProfileStringW(argv[i], argv[i + 1], L"<missing>", value, 4096, argv[1]);
        int len = WideCharToMultiByte(CP_UTF8, 0, value, (int)n, utf8, sizeof utf8 - 1, NULL, NULL);
        utf8[len] = 0;
        printf("%ls/%ls=%s\n", argv[i], argv[i + 1], utf8);
    }
    return 0;
}
EOF
x86_64-w64-mingw32-gcc-posix -municode -O1 -o "$work/read.exe" "$work/read.c"
"$wine" wineboot -i >/dev/null 2>&1

set_key() { # FILE SECTION KEY VALUE
    printf 'ini-set\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" | "$probe" >/dev/null
}
utf16() { # ENCODING BOM TEXT
    printf '%b' "$2"
    printf '%b' "$3" | iconv -f UTF-8 -t "$1"
}

passed=0
failed=0
check() { # NAME FILE SECTION KEY EXPECTED
    local got
    got=$("$wine" "$work/read.exe" "Z:${2//\//\\}" "$3" "$4" | tr -d '\r')
    if [ "$got" = "$3/$4=$5" ]; then
        passed=$((passed + 1))
        echo "PASS $1: $got"
    else
        failed=$((failed + 1))
        echo "FAIL $1: $got (expected $3/$4=$5)"
    fi
}

# A Windows-1252 file, as Notepad writes it, stays Windows-1252.
f="$work/cp1252.ini"
printf '[Spritmix]\r\nZusatz=Rizinus\xf6l\r\nPreisZusatz=1\r\n' >"$f"
set_key "$f" Spritmix PreisZusatz 2,5
set_key "$f" Spritmix Zusatz 'Nitroöl €'
set_key "$f" Verbrauch Hubraum1 6,5
check "Windows-1252" "$f" Spritmix Zusatz 'Nitroöl €'
check "Windows-1252" "$f" Spritmix PreisZusatz 2,5
check "Windows-1252" "$f" Verbrauch Hubraum1 6,5

# UTF-16 with its byte-order mark, either byte order.
for order in LE BE; do
    f="$work/utf16$order.ini"
    mark='\xff\xfe'
    [ $order = BE ] && mark='\xfe\xff'
    utf16 "UTF-16$order" "$mark" '[Spritmix]\r\nZusatz=Öl\r\n' >"$f"
    set_key "$f" Spritmix Zusatz 'Ω-Öl €'
    set_key "$f" Verbrauch Hubraum1 6,5
    check "UTF-16 $order" "$f" Spritmix Zusatz 'Ω-Öl €'
    check "UTF-16 $order" "$f" Verbrauch Hubraum1 6,5
done

# A Windows-1252 file given a text that code page cannot hold turns to
# UTF-8 without a mark: Windows' reader takes it as ANSI, so only the
# plain-ASCII values read the same there (a mark would hide the first
# section from Windows' reader, which does not know the UTF-8 mark).
f="$work/turned.ini"
printf '[Spritmix]\r\nZusatz=Rizinus\xf6l\r\n' >"$f"
set_key "$f" Spritmix Zusatz 'Ω-Öl'
set_key "$f" Verbrauch Hubraum1 6,5
check "turned to UTF-8" "$f" Verbrauch Hubraum1 6,5

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
