#!/usr/bin/env bash
# Installs what the build and the tests need (tools/install-deps.sh) and
# builds Trelvino with its tests into build/ (or $TRELVINO_BUILD_DIR): a
# Release tree with Debian's build flags, the same that tools/package.sh
# packs, so the tests run on the binaries that ship.
# TRELVINO_WERROR=ON makes every warning of the project's own code an error
# (as CI does). Arguments go to `cmake --build`, e.g. --target trelvino.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

bash tools/install-deps.sh
# shellcheck source=tools/build-env.sh
source tools/build-env.sh
mapfile -t flags < <(debian_flags)
# Configured once, and again when an option asked for differs from the
# build folder's; in between the build itself runs CMake again whenever a
# CMake file changed.
cached() { grep -qx "$1:$2" "$build/CMakeCache.txt" 2>/dev/null; }
if [[ ! -f $build/build.ninja ]] || ! cached TRELVINO_TESTS:BOOL ON ||
    ! cached CMAKE_BUILD_TYPE:STRING Release ||
    { [[ -n ${TRELVINO_WERROR:-} ]] && ! cached TRELVINO_WERROR:BOOL "$TRELVINO_WERROR"; }; then
    cmake -S . -B "$build" -G Ninja "${flags[@]}" -DTRELVINO_TESTS=ON \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"}
fi
cmake --build "$build" "$@"
