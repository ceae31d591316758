#!/usr/bin/env bash
# The extended type computed in software (TRELVINO_SOFT_EXTENDED=ON, as on
# every machine whose long double is not the x87 format), built here beside
# the hardware's: builds the libraries, the unit tests and the probe without
# the window program into build-soft/ (or $TRELVINO_SOFT_BUILD_DIR) and runs
# every unit test and the probe script through it. On x86 this includes the
# comparison with the x87 itself (ExtendedPaths.*), so that a result that
# differs between the two fails, and the probe's answers to some 26,000
# commands compared with the hardware build's (tools/compare-probes.sh).
# Arguments go to ctest.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${TRELVINO_SOFT_BUILD_DIR:-build-soft}

bash tools/install-deps.sh || exit 1
# shellcheck source=tools/build-env.sh
source tools/build-env.sh
cmake -S . -B "$build" -G Ninja -DTRELVINO_TESTS=ON -DTRELVINO_GUI=OFF \
    -DTRELVINO_SOFT_EXTENDED=ON ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"} || exit 1
cmake --build "$build" --target trelvino_tier_unit || exit 1
status=0
ctest --test-dir "$build" --output-on-failure -j2 -L unit "$@" || status=1
# Every answer of the probe digit for digit as the hardware's type gives it
# (build/, when it has been built).
native_probe=${TRELVINO_BUILD_DIR:-build}/tools/probe/trelvino-probe
if [[ -x $native_probe ]]; then
    bash tools/compare-probes.sh "$native_probe" "$build/tools/probe/trelvino-probe" || status=1
else
    echo "test-soft: no $native_probe to compare the software type's probe with" >&2
fi
exit $status
