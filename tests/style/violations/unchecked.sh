#!/usr/bin/env bash
# What shellcheck finds: an unquoted expansion and a cd that may fail.
cd $1
echo "$1 entered"
