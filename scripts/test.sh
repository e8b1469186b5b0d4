#!/usr/bin/env bash
# Builds everything if needed and runs all tests through CTest.
# VORPELLO_SANITIZE=1 runs them in a separate AddressSanitizer + UBSan build; VORPELLO_FUZZ=1
# builds the libFuzzer targets with clang and runs each briefly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ "${VORPELLO_FUZZ:-0}" == 1 ]]; then
  # The fuzz targets only, each run a short fixed number of times (scripts/fuzz.sh runs longer).
  build_dir="$root/build-fuzz"
  CC=clang CXX=clang++ "$root/scripts/setup.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORPELLO_FUZZ=ON -DVORPELLO_TESTS=OFF -DVORPELLO_BENCH=OFF
elif [[ "${VORPELLO_SANITIZE:-0}" == 1 ]]; then
  build_dir="$root/build-asan"
  "$root/scripts/setup.sh" "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DVORPELLO_SANITIZE=ON -DVORPELLO_BENCH=OFF
else
  build_dir="$root/build-test"
  "$root/scripts/setup.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
if [[ "${VORPELLO_SANITIZE:-0}" == 1 ]]; then
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" "$@"
