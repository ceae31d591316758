#!/usr/bin/env bash
# Builds Trelvino and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $TRELVINO_ASAN_BUILD_DIR)
# and runs the unit and window tests (ctest labels unit and window). The
# first error of either sanitizer fails its test, and so does a leak. Qt is
# not instrumented, but its allocations are still watched for leaks: on the
# offscreen platform it leaves none, so no suppressions are needed (set
# LSAN_OPTIONS=suppressions=FILE if a library ever does). Compiler: gcc, or
# $CXX. Arguments go to ctest (e.g. -j2). The exit status is ctest's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_ASAN_BUILD_DIR:-build-asan}
cxx=${CXX:-g++}

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# gcc leaves float-to-integer overflow out of "undefined" (clang has it in),
# and its uninitialized-use analysis sees ghosts in instrumented code.
warnings=""
if "$cxx" --version | grep -qi 'free software foundation'; then
    flags+=" -fsanitize=float-cast-overflow"
    warnings="-Wno-maybe-uninitialized"
fi

# The test binaries also run while building, to list their tests.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cmake -S . -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $flags $warnings" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DTRELVINO_GUI=ON -DTRELVINO_TESTS=ON \
    ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"}
cmake --build "$build"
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
