#!/usr/bin/env bash
# Builds Trelvino's unit and window tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in the clang tree (tools/clang-tree.sh:
# build-clang/, or $TRELVINO_CLANG_BUILD_DIR, which the fuzzers share) and
# runs them (ctest labels unit and window). The
# first error of either sanitizer fails its test, and so does a leak. Qt is
# not instrumented, but its allocations are still watched for leaks: on the
# offscreen platform it leaves none, so no suppressions are needed (set
# LSAN_OPTIONS=suppressions=FILE if a library ever does). Arguments go to
# ctest (e.g. -j2). The exit status is ctest's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_CLANG_BUILD_DIR:-build-clang}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bash tools/clang-tree.sh trelvino_tier_unit trelvino_tier_window
# The unit and window tests unless the arguments choose labels. Left out:
# the end-to-end scripts and the package, which run the program outside
# ctest, the style checks, and the long session, whose bound on memory
# growth does not hold under AddressSanitizer (freed memory waits in its
# quarantine).
labels=(-L 'unit|window')
for arg in "$@"; do
    case $arg in -L | -LE | --label-regex* | --label-exclude*) labels=() ;; esac
done
exec ctest --test-dir "$build" --output-on-failure "${labels[@]}" "$@"
