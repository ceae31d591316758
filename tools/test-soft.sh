#!/usr/bin/env bash
# The extended type computed in software (TRELVINO_SOFT_EXTENDED=ON, as on
# every machine whose long double is not the x87 format), built here beside
# the hardware's: builds the libraries, the unit tests and the probe without
# the window program into build-soft/ (or $TRELVINO_SOFT_BUILD_DIR) and runs
# every unit test and the probe script through it. On x86 this includes the
# comparison with the x87 itself (ExtendedPaths.*), so that a result that
# differs between the two fails. Arguments go to ctest.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${TRELVINO_SOFT_BUILD_DIR:-build-soft}

bash tools/install-deps.sh || exit 1
cmake -S . -B "$build" -G Ninja -DTRELVINO_TESTS=ON -DTRELVINO_GUI=OFF \
    -DTRELVINO_SOFT_EXTENDED=ON ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"} || exit 1
cmake --build "$build" || exit 1
ctest --test-dir "$build" --output-on-failure -j2 -L unit "$@"
