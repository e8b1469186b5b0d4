#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs (only those missing) and configures a build.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
shift || true

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev librsvg2-dev libcairo2-dev libsqlite3-dev
  libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev time
  xvfb xauth x11-apps x11-utils imagemagick clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build_dir" "$@"
fi
