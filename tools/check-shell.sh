#!/usr/bin/env bash
# Runs shellcheck (Debian's) over every shell script under the given
# folders (default: the whole repository, without build folders, dist/ and
# the tests' pictures): each *.sh, and each file without a dot in its name
# that starts with a shell's #! line (.ci/run). Scripts that source others
# are checked with them (shellcheck -x; the `# shellcheck source=` lines
# name them from the repository's root). Lists every finding, at every
# severity, and fails when there is one. tests/style/violations/ breaks
# the rules on purpose and is checked only when named.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
if ! command -v shellcheck >/dev/null; then
    echo "shellcheck is missing: apt-get install shellcheck" >&2
    exit 2
fi
folders=("$@")
skip=(-path ./tests/style/violations)
if ((${#folders[@]} == 0)); then
    folders=(.)
else
    skip=(-false)
fi
for folder in "${folders[@]}"; do
    [[ -d $folder ]] || { echo "shell check: no folder $folder" >&2; exit 2; }
done

scripts=()
while IFS= read -r -d '' file; do
    name=${file##*/}
    if [[ $name == *.sh ]] ||
        { [[ $name != *.* ]] && head -n1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)'; }; then
        scripts+=("$file")
    fi
done < <(find "${folders[@]}" \( -name .git -o -path './build*' -o -path ./dist \
    -o -path ./tests/e2e/out -o -path ./tests/fuzz/corpus -o "${skip[@]}" \) -prune \
    -o -type f -print0 | sort -z)
((${#scripts[@]})) || { echo "shell check: no scripts under ${folders[*]}" >&2; exit 2; }

# A second or so of processor time a script (the sourced helpers are read
# again for each), so a few scripts at a time on every core.
report=$(printf '%s\0' "${scripts[@]}" | xargs -0 -n 4 -P "$(nproc)" shellcheck -x -f gcc 2>&1)
status=$?
if ((status != 0)); then
    echo "$report"
    flagged=$(cut -d: -f1 <<<"$report" | sort -u | grep -c .)
    echo "shell check: shellcheck finds $(grep -c ': \(error\|warning\|info\|note\|style\):' \
        <<<"$report") things in $flagged of ${#scripts[@]} scripts" >&2
    exit 1
fi
echo "shell check: ${#scripts[@]} scripts, shellcheck finds nothing"
