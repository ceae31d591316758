#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) in the clang tree
# (tools/clang-tree.sh: build-clang/, or $TRELVINO_CLANG_BUILD_DIR) and runs
# each for the given number of seconds (default 60), one after the other on
# one core, starting from its committed seed corpus. Inputs the
# fuzzer finds are kept in the build folder's corpus, crashes in its
# artifacts folder. Prints each target's executions and ends with
# "N passed, N failed"; the exit status is non-zero when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${TRELVINO_CLANG_BUILD_DIR:-build-clang}
targets=(number_reading number_formatting ini_document probe_commands)

if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 [SECONDS]  (seconds per target, default 60)" >&2
    exit 2
fi
bash tools/clang-tree.sh "${targets[@]/#/fuzz_}"

# The probe target writes settings files into a scratch folder under
# $TMPDIR, which it cannot remove itself: give it one that is removed here.
# A memory file system spares it a disk flush per save.
scratch_base=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch_base=/dev/shm
fi
TMPDIR=$(mktemp -d "$scratch_base/trelvino-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

passed=0
failed=0
for target in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$target"
    artifacts="$build/fuzz-artifacts/$target/"
    log="$build/fuzz-logs/$target.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    status=0
    # New inputs go to the first folder; the committed seeds stay as they are.
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
        "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no crash"
    else
        failed=$((failed + 1))
        echo "fuzz $target: FAILED (exit $status) after ${runs:-?} executions; log: $log"
        grep -E '^(property failed|==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5 || true
        sed -n 's/^.*Test unit written to /  input: /p' "$log" || true
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
