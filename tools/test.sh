#!/usr/bin/env bash
# The quick loop, to run before every commit: builds Trelvino with its tests
# into build/ (or $TRELVINO_BUILD_DIR; tools/build.sh) and runs the unit
# tests (with each fuzz target's seed corpus replayed once), the style
# checks, the window tests (offscreen) and the end-to-end tests, which start
# and stop their own X server, buses and CUPS. The long runs (the random
# session, the Debian package, fuzzing, the sanitizer build) are
# tools/harden.sh's.
#
# Arguments go to ctest, e.g. -L unit for the unit tests alone, -L window
# or -L e2e for one of the other tiers. The exit status is non-zero when
# the build or a test failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${TRELVINO_BUILD_DIR:-build}

bash tools/build.sh || exit 1
# Two at a time: the end-to-end scripts mostly wait for windows.
ctest --test-dir "$build" --output-on-failure -j2 -LE 'session|package' "$@"
