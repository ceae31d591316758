#!/usr/bin/env bash
# The package's changelog: its newest entry, the first line, is the
# project's version (project(VERSION) in CMakeLists.txt), so that a new
# version is not packed with the old one's changes on top.
# Usage: changelog.sh PATH-TO-changelog VERSION
set -uo pipefail
usage="usage: changelog.sh PATH-TO-changelog VERSION"
changelog=${1:?$usage}
version=${2:?$usage}
first=$(head -n1 "$changelog") || exit 1
if [[ $first != "trelvino ($version) "* ]]; then
    echo "the changelog's newest entry is not version $version: $first"
    echo "add an entry for $version to the top of $changelog"
    exit 1
fi
echo "changelog: the newest entry is version $version"
