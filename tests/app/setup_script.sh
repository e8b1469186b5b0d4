#!/usr/bin/env bash
# scripts/setup.sh for a newcomer: without root and without sudo it names what is missing and the
# one apt-get line, and stops before doing anything; when it installs, it shows one line per stage
# and keeps the package manager's output in a log it names on failure.
set -u
source_dir="$2"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
expect_text() {  # description, text, output
  if ! grep -qF -- "$2" <<<"$3"; then fail "$1: no '$2' in: $3"; fi
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
bin="$scratch/bin"
mkdir "$bin"
# Only the tools the script needs, so that sudo, apt-get and cmake are whatever the case says.
for tool in bash dirname mktemp rm tail cat grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
# Everything is installed except libsdl2-dev and time.
for last; do :; done
case "$last" in libsdl2-dev|time) exit 1 ;; *) echo "install ok installed" ;; esac
STUB
cat >"$bin/cmake" <<'STUB'
#!/bin/bash
echo "cmake ran" >>"$CALLS"; echo "-- lots of configure output"
STUB
chmod +x "$bin/dpkg-query" "$bin/cmake"
export CALLS="$scratch/calls"

run_setup() {  # runs setup.sh as a user of the given id with the stubs only
  local uid="$1"
  printf '#!/bin/bash\n[[ "$1" == -u ]] && echo %s\n' "$uid" >"$bin/id"
  chmod +x "$bin/id"
  out="$(PATH="$bin" TMPDIR="$scratch" bash "$source_dir/scripts/setup.sh" "$scratch/build" 2>&1)"
  status=$?
}

# A user who is not root, without sudo.
run_setup 1000
[[ $status != 0 ]] || fail "no sudo: exit status 0"
expect_text "no sudo" "2 packages are missing: libsdl2-dev time" "$out"
expect_text "no sudo" "apt-get update && apt-get install -y --no-install-recommends libsdl2-dev time" "$out"
if grep -q "command not found\|Installing" <<<"$out"; then fail "no sudo: $out"; fi
[[ ! -e "$CALLS" ]] || fail "no sudo: went on to $(cat "$CALLS")"

# Root, with a package manager that talks a lot and then fails.
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
for i in $(seq 500); do echo "Get:$i http://deb.debian.org/debian bookworm/main package-$i"; done
[[ "$1" == update ]] || { echo "E: Unable to locate package time"; exit 100; }
STUB
ln -s "$(command -v seq)" "$bin/seq"
chmod +x "$bin/apt-get"
run_setup 0
[[ $status != 0 ]] || fail "failing install: exit status 0"
expect_text "failing install" "Updating the package lists... done (" "$out"
expect_text "failing install" "Installing 2 packages (libsdl2-dev time)... failed after" "$out"
expect_text "failing install" "E: Unable to locate package time" "$out"
log="$(grep -o "$scratch/vorpello-setup[^,]*\.log" <<<"$out" | head -n 1)"
[[ -n "$log" && -f "$log" ]] || fail "failing install: no log named in: $out"
lines=$(grep -c . <<<"$out")
((lines < 30)) || fail "failing install: $lines lines of output"
grep -q "cmake ran" "$CALLS" && fail "failing install: configured anyway"

# Root, and everything goes well: one line per stage, no log left behind.
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
for i in $(seq 500); do echo "Setting up package-$i"; done
STUB
rm -f "$scratch"/vorpello-setup.*.log
run_setup 0
[[ $status == 0 ]] || fail "install: exit status $status: $out"
expect_text "install" "Configuring the build in $scratch/build... done (" "$out"
lines=$(grep -c . <<<"$out")
[[ $lines == 3 ]] || fail "install: $lines lines instead of 3: $out"
if compgen -G "$scratch/vorpello-setup.*.log" >/dev/null; then fail "install: a log was left behind"; fi

echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
exit $((fails > 0))
