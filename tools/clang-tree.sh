#!/usr/bin/env bash
# The one clang tree of the long runs, build-clang/ (or
# $TRELVINO_CLANG_BUILD_DIR): every file compiled with clang-14 for
# libFuzzer's coverage (fuzzer-no-link), AddressSanitizer and
# UndefinedBehaviorSanitizer, the window program's layers included. The
# fuzz targets are fuzzers there (tools/fuzz.sh runs them); the unit and
# window tests are the sanitizer tiers (tools/sanitize.sh runs them).
# Configures the tree when needed and builds the targets given, by default
# what both need.
#
#   bash tools/clang-tree.sh [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_CLANG_BUILD_DIR:-build-clang}
targets=("$@")
((${#targets[@]})) || targets=(trelvino_tier_unit trelvino_tier_window)

for tool in clang-14 clang++-14; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: apt-get install clang-14" >&2
        exit 2
    fi
done
bash tools/install-deps.sh
# shellcheck source=tools/build-env.sh
source tools/build-env.sh

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
    -DTRELVINO_GUI=ON -DTRELVINO_TESTS=ON -DTRELVINO_FUZZ=ON \
    ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"} >/dev/null
# The test programs run while building, to list their tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --build "$build" --target "${targets[@]}"
