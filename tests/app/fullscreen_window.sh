#!/usr/bin/env bash
# Fullscreen on an X display without a window manager (Xvfb larger than the window): the window
# must really cover the display, and come back, with the viewport following it each time.
set -u
tests="$(dirname "$1")/tests/engine_tests"
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is missing (scripts/setup.sh installs it)"
  exit 77
fi
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" VORPELLO_REAL_DISPLAY=1 \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$tests" --gtest_filter='RealWindow.*' --gtest_brief=1
