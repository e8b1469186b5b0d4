#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs (only those missing) and configures a build.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
# Prints one line per stage; the package manager's and CMake's output go to a log file, which a
# failure names.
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
# The fuzz build alone needs clang and its libFuzzer and sanitizer runtimes.
for arg in "$@"; do
  [[ "$arg" == -DVORPELLO_FUZZ=ON ]] && packages+=(clang libclang-rt-14-dev)
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    {
      echo "setup: ${#missing[@]} packages are missing: ${missing[*]}"
      echo "setup: installing them needs root, and sudo is not available. As root, run:"
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
fi

log="$(mktemp "${TMPDIR:-/tmp}/vorpello-setup.XXXXXX.log")"
stage() {  # description, command...
  local what="$1" start=$SECONDS
  shift
  printf '%s... ' "$what"
  if "$@" >>"$log" 2>&1; then
    echo "done ($((SECONDS - start)) s)"
  else
    echo "failed after $((SECONDS - start)) s"
    {
      echo "setup: '$*' failed; its output is in $log, ending with:"
      tail -n 20 "$log"
    } >&2
    exit 1
  fi
}

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  stage "Updating the package lists" "${as_root[@]}" apt-get update -q
  stage "Installing ${#missing[@]} packages (${missing[*]})" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  stage "Configuring the build in $build_dir" cmake -S "$root" -B "$build_dir" "$@"
fi
rm -f "$log"
