#!/usr/bin/env bash
# The format check outside a git checkout (sources unpacked from an
# archive, say): a copy of tools/check-format.sh beside a misformatted file
# in a scratch folder without .git must fail and name that file, not pass
# silently.
# Usage: format_outside_git.sh PATH-TO-REPOSITORY
set -uo pipefail
repo=${1:?usage: format_outside_git.sh PATH-TO-REPOSITORY}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tools" "$scratch/src/numbers"
cp "$repo/tools/check-format.sh" "$scratch/tools/"
cp "$repo/.clang-format" "$scratch/"
cp "$repo/src/numbers/separator.h" "$scratch/src/numbers/"
printf 'int  sum( int a,int b ) { return a+b; }\n' >"$scratch/src/numbers/unformatted.cpp"
report=$(GIT_CEILING_DIRECTORIES=$scratch bash "$scratch/tools/check-format.sh" 2>&1)
status=$?
echo "$report"
if ((status != 1)) || ! grep -qx 'not formatted: src/numbers/unformatted.cpp' <<<"$report"; then
    echo "outside git: the check ended with status $status instead of naming the file"
    exit 1
fi
echo "outside git: the check names the misformatted file"
