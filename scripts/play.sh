#!/usr/bin/env bash
# Builds the game if needed and starts it. Any arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --target vorpello -j"$(nproc)"
exec "$root/build/vorpello" "$@"
