#!/usr/bin/env bash
# Installs what the build and the tests need (tools/install-deps.sh) and
# builds Trelvino with its tests into build/ (or $TRELVINO_BUILD_DIR).
# TRELVINO_WERROR=ON makes every warning of the project's own code an error
# (as CI does). Arguments go to `cmake --build`, e.g. --target trelvino.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

bash tools/install-deps.sh
# Configured once, and again when an option asked for differs from the
# build folder's; in between the build itself runs CMake again whenever a
# CMake file changed.
cached() { grep -qx "$1:BOOL=$2" "$build/CMakeCache.txt" 2>/dev/null; }
if [[ ! -f $build/build.ninja ]] || ! cached TRELVINO_TESTS ON ||
    { [[ -n ${TRELVINO_WERROR:-} ]] && ! cached TRELVINO_WERROR "$TRELVINO_WERROR"; }; then
    cmake -S . -B "$build" -G Ninja -DTRELVINO_TESTS=ON \
        ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"}
fi
cmake --build "$build" "$@"
