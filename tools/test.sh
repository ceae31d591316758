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
# or -L e2e for one of the other tiers. When -L names tiers (one, or
# several as 'unit|window'), only what those tiers run is built (the
# targets trelvino_tier_<tier>, tests/tiers.cmake); otherwise everything.
# The exit status is non-zero when the build or a test failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${TRELVINO_BUILD_DIR:-build}

tiers=()
everything=
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
    case ${args[i]} in
    -LE | --label-exclude) i=$((i + 1)) && continue ;;
    -LE* | --label-exclude=*) continue ;;
    -L | --label-regex) i=$((i + 1)) && label=${args[i]:-} ;;
    --label-regex=*) label=${args[i]#*=} ;;
    -L*) label=${args[i]#-L} ;;
    *) continue ;;
    esac
    if [[ $label =~ ^[a-z0-9]+(\|[a-z0-9]+)*$ ]]; then
        IFS='|' read -ra words <<<"$label"
        tiers+=("${words[@]/#/trelvino_tier_}")
    else
        everything=1
    fi
done
targets=()
[[ -z $everything && ${#tiers[@]} -gt 0 ]] && targets=(--target "${tiers[@]}")

bash tools/build.sh "${targets[@]}" || exit 1
# Two at a time: the end-to-end scripts mostly wait for windows.
ctest --test-dir "$build" --output-on-failure -j2 -LE 'session|package' "$@"
