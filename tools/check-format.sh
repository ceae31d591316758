#!/usr/bin/env bash
# Fails when any C++ file differs from what clang-format 14 makes of it (the
# root .clang-format, and tests/.clang-format below tests/). Checks the
# files under the given folders (default: src, tests, tools and bench), as
# they lie on the disk: no git needed, so a copy of the sources without
# their history is checked all the same. Lists every file that differs;
# `clang-format-14 -i FILE` mends one. The fuzz corpora are inputs, not
# code, and tests/style/violations/ breaks the rules on purpose: both are
# left out unless named.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format-14 >/dev/null; then
    echo "clang-format-14 is missing: apt-get install clang-format-14" >&2
    exit 2
fi
folders=("$@")
skip=(-path tests/fuzz/corpus -o -path tests/style/violations)
if ((${#folders[@]} == 0)); then
    for folder in src tests tools bench; do
        [[ ! -d $folder ]] || folders+=("$folder")
    done
else
    skip=(-false)
fi
for folder in "${folders[@]}"; do
    [[ -d $folder ]] || { echo "format: no folder $folder" >&2; exit 2; }
done
mapfile -d '' -t files < <(find "${folders[@]}" \( "${skip[@]}" \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#files[@]})) || { echo "format: no C++ files under ${folders[*]}" >&2; exit 2; }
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
