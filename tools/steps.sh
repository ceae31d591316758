# Sourced by .ci/run and tools/harden.sh: runs named steps, each to the end
# even when one before it failed, and keeps how long each took and how it
# ended, for the table that steps_report prints last.
# shellcheck shell=bash

# steps_failed is 1 once a step has failed: the caller's exit status.
# shellcheck disable=SC2034
steps_failed=0
steps_table=()
steps_started=$SECONDS

# step NAME COMMAND...: runs the command; a failure is counted, not fatal.
step() {
    local name=$1 started=$SECONDS status=0
    shift
    echo "=== ${name}" >&2
    "$@" || status=$?
    steps_table+=("$(printf '%-44s %5d s  %s' "$name" $((SECONDS - started)) \
        "$( ((status == 0)) && echo ok || echo "FAILED ($status)")")")
    ((status == 0)) || steps_failed=1
    return 0
}

# steps_report TITLE: the table of the steps so far and their total time.
steps_report() {
    local line
    echo "--- $1: how long each step took"
    for line in "${steps_table[@]}"; do echo "$line"; done
    printf '%-44s %5d s\n' "in all" $((SECONDS - steps_started))
}
