#!/usr/bin/env bash
# Builds Trelvino with its tests into build/ (or $TRELVINO_BUILD_DIR) and
# runs every tier: unit tests, window tests (offscreen), the long random
# session (five minutes) and the end-to-end tests, which start and stop
# their own X server, buses and CUPS. Then the hardening runs: each fuzz
# target for 60 seconds, and the unit and window tests once more built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Arguments go to the first ctest run, e.g. -LE 'window|e2e|session' for
# the unit tests alone; TRELVINO_QUICK=1 leaves out the hardening runs.
# The exit status is non-zero when any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

bash tools/install-deps.sh || exit 1
cmake -S . -B "$build" -G Ninja -DTRELVINO_TESTS=ON || exit 1
cmake --build "$build" || exit 1

failed=0
ctest --test-dir "$build" --output-on-failure "$@" || failed=1
if [ "${TRELVINO_QUICK:-0}" != 1 ]; then
    bash tools/fuzz.sh 60 || failed=1
    bash tools/sanitize.sh -LE 'e2e|session' -j2 || failed=1
fi
exit $failed
