#!/usr/bin/env bash
# Builds Trelvino with its tests into build/ (or $TRELVINO_BUILD_DIR) and
# runs every tier: unit tests, window tests (offscreen) and the end-to-end
# tests, which start and stop their own X server, buses and CUPS.
# The exit status is ctest's. Arguments go to ctest, e.g. -LE 'window|e2e'
# for the unit tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

bash tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DTRELVINO_TESTS=ON
cmake --build "$build"
exec ctest --test-dir "$build" --output-on-failure "$@"
