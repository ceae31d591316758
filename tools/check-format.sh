#!/usr/bin/env bash
# Fails when any C++ file of the repository differs from what clang-format 14
# makes of it (the root .clang-format, and tests/.clang-format below tests/).
# Lists every file that differs; `clang-format-14 -i FILE` mends one. The
# fuzz corpora are inputs, not code, and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format-14 >/dev/null; then
    echo "clang-format-14 is missing: apt-get install clang-format-14" >&2
    exit 2
fi
if [ ! -e .git ]; then
    echo "format: not a git checkout, nothing to check" >&2
    exit 77
fi
list=$(git ls-files -- '*.cpp' '*.h' ':!:tests/fuzz/corpus/*')
mapfile -t files <<<"$list"
# One run over all files; each difference is reported as "FILE:LINE:COL: error".
report=$(clang-format-14 --dry-run -Werror "${files[@]}" 2>&1) && status=0 || status=$?
mapfile -t differ < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' <<<"$report" | sort -u)
if ((status != 0 && ${#differ[@]} == 0)); then
    echo "$report" >&2
    exit 1
fi
if ((${#differ[@]})); then
    printf 'not formatted: %s\n' "${differ[@]}" >&2
    echo "format: ${#differ[@]} of ${#files[@]} files differ (clang-format-14 -i FILE)" >&2
    exit 1
fi
echo "format: ${#files[@]} files as clang-format-14 writes them"
