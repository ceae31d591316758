#!/usr/bin/env bash
# Holds the one spelling of the program's includes: a file under src/
# includes a project header as "layer/file.h", never by a relative path
# ("../calc/tool.h") or a bare name, which would reach past the include
# paths that keep the layers apart (CONTRIBUTING.md). Lists each other
# quoted include in the C++ files under the given folders (default: src)
# and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src)

for folder in "${folders[@]}"; do
    [ -d "$folder" ] || { echo "include check: no folder $folder" >&2; exit 2; }
done

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
wrong=$(grep -rnE "$include" --include='*.cpp' --include='*.h' "${folders[@]}" |
    grep -vE ":[0-9]+:${include#^}"'[a-z]+/[a-z0-9_]+\.h"')
if [ -n "$wrong" ]; then
    echo "$wrong"
    echo "include check: $(wc -l <<<"$wrong") includes not spelled \"layer/file.h\""
    exit 1
fi
echo "include check: every project header is included as \"layer/file.h\""
