#!/usr/bin/env bash
# Builds Trelvino into build/ (or $TRELVINO_BUILD_DIR) and starts it.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

bash tools/build.sh --target trelvino
exec "$build/src/app/trelvino" "$@"
