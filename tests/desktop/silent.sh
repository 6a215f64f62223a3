#!/usr/bin/env bash
# Runs a checker and fails if it fails or says anything at all, as warnings do not change its status.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ "$status" -eq 0 ] && [ -z "$output" ]
