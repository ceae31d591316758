#!/usr/bin/env bash
# Runs a probe (its path and arguments) with one answer changed, the 100th:
# a stand-in for a build that computes one case differently, which
# tools/compare-probes.sh must report.
set -uo pipefail
"$@" | sed '100s/$/ (changed)/'
