#!/usr/bin/env bash
# Holds the wiring rule: the forms (src/app, src/dialogs) connect no signal
# and call the guard nowhere themselves; every handler reaches them through
# platform/wiring.h, which runs it guarded. Lists each direct connect( or
# guarded( call in the C++ files under the given folders (default: the
# forms' folders) and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src/app src/dialogs)

hits=$(grep -rnE '(^|[^[:alnum:]_])(connect|guarded)[[:space:]]*\(' \
    --include='*.cpp' --include='*.h' "${folders[@]}")
status=$?
if [ $status -gt 1 ]; then
    echo "wiring check: cannot read ${folders[*]}" >&2
    exit 2
fi
if [ -n "$hits" ]; then
    echo "$hits"
    echo "wiring check: $(wc -l <<<"$hits") direct connect/guarded calls;" \
        "wire handlers through platform/wiring.h (onClick, onTriggered, onTimeout, onSignal, onEvent)"
    exit 1
fi
echo "wiring check: every handler is wired through platform/"
