#!/usr/bin/env bash
# Eight SIGKILLs during a scripted run that writes the store (scripts/kill-test.sh); each time
# the store must open without a warning and hold the end of a frame no earlier than the last one
# that had ended.
set -u
exec bash "$2/scripts/kill-test.sh" --game "$1" --kills 8
