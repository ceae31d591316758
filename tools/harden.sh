#!/usr/bin/env bash
# The long runs, after tools/test.sh and before a release: builds build/ as
# tools/test.sh does and runs the long random session (ctest label
# session, five minutes) and the Debian package end to end (label package:
# a Release build of its own in build-package/, checked and run as the user
# nobody); then each fuzz target for SECONDS (default 60; tools/fuzz.sh),
# the unit and window tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/sanitize.sh), the unit tests and the
# probe script with the extended type computed in software
# (tools/test-soft.sh), and last the arm64 build: cross-built, its unit
# tests and probe script under qemu-user, its Debian package
# (tools/cross-build.sh arm64), and the arm64 program beside this
# machine's own on one display (tests/e2e/foreign_arch.sh). Every part
# runs even when one before it failed; the exit status is non-zero when
# any failed.
#
#   bash tools/harden.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${TRELVINO_BUILD_DIR:-build}
seconds=${1:-60}

failed=0
if bash tools/build.sh; then
    ctest --test-dir "$build" --output-on-failure -L 'session|package' || failed=1
else
    failed=1
fi
bash tools/fuzz.sh "$seconds" || failed=1
bash tools/sanitize.sh -j2 || failed=1
bash tools/test-soft.sh || failed=1
if bash tools/cross-build.sh arm64; then
    bash tests/e2e/foreign_arch.sh qemu-aarch64-static build-arm64/src/app/trelvino \
        "$build/src/app/trelvino" || failed=1
else
    failed=1
fi
exit $failed
