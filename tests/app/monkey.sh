#!/usr/bin/env bash
# Every listed scene played once with random taps, keys and holds (scripts/monkey.sh); in the
# sanitizer build this fails on any sanitizer report too. The seed changes with the day, and is
# printed with every failure, so a failure replays.
set -u
game="$1"
root="$2"
exec bash "$root/scripts/monkey.sh" --game "$game" --content "$root/content" --rounds 1 \
  --frames 600 --jobs 2 --seed "$(date +%Y%m%d)"
