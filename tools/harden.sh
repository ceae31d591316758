#!/usr/bin/env bash
# The long runs, after tools/test.sh and before a release, each on a tree
# that is built once:
# - build/ (tools/build.sh, the Release tree the tests ran on): the Debian
#   package packed from it and checked end to end (ctest label package:
#   lintian, the unpacked program run as the user nobody);
# - build-clang/ (tools/clang-tree.sh): the long random session (label
#   session, five minutes, on build/) and each fuzz target for SECONDS
#   (default 60; tools/fuzz.sh) side by side, one core each; then the unit
#   and window tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   (tools/sanitize.sh);
# - build-soft/: the unit tests and the probe with the extended type
#   computed in software, the probe compared with build/'s
#   (tools/test-soft.sh);
# - build-arm64/: cross-built, its unit tests and probe under qemu-user and
#   its probe compared with build/'s, its Debian package
#   (tools/cross-build.sh arm64), and the arm64 program beside this
#   machine's own on one display (tests/e2e/foreign_arch.sh).
# Every part runs even when one before it failed; the exit status is
# non-zero when any failed. Prints how long each part took.
#
#   bash tools/harden.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=tools/steps.sh
source tools/steps.sh
build=${TRELVINO_BUILD_DIR:-build}
seconds=${1:-60}

step "build/ up to date" bash tools/build.sh
step "package from build/, end to end" \
    ctest --test-dir "$build" --output-on-failure -L package
step "clang tree (fuzzers, sanitizers)" bash tools/clang-tree.sh \
    trelvino_tier_unit trelvino_tier_window
# shellcheck disable=SC2317 # run through step
session_and_fuzzers() {
    local status=0 session
    ctest --test-dir "$build" --output-on-failure -L session &
    session=$!
    bash tools/fuzz.sh "$seconds" || status=1
    wait "$session" || status=1
    return "$status"
}
step "session ($((300 / 60)) min) beside fuzzers (4 x $seconds s)" session_and_fuzzers
step "sanitizer tiers" bash tools/sanitize.sh -j2
step "software extended type" bash tools/test-soft.sh
# shellcheck disable=SC2317 # run through step
foreign_arch() {
    bash tools/cross-build.sh arm64 &&
        bash tests/e2e/foreign_arch.sh qemu-aarch64-static build-arm64/src/app/trelvino \
            "$build/src/app/trelvino"
}
step "arm64: build, tests under qemu, package, beside amd64" foreign_arch
steps_report "tools/harden.sh"
exit $steps_failed
