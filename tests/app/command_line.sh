#!/usr/bin/env bash
# The command line: usage on bad input, the version, and the one-line refusal without a display.
set -u
game="$1"
fails=0
check() {  # description, expected status, command...
  local what="$1" want="$2"; shift 2
  out="$("$@" 2>&1)"; got=$?
  if [[ "$got" != "$want" ]]; then
    echo "FAIL: $what: exit $got, expected $want"; echo "$out"; fails=$((fails + 1))
  else
    echo "ok: $what"
  fi
}
expect_text() {  # description, text, output
  if ! grep -qF -- "$2" <<<"$3"; then echo "FAIL: $1: no '$2' in: $3"; fails=$((fails + 1)); fi
}

check "unknown flag" 2 "$game" --bogus
expect_text "unknown flag" "unknown option '--bogus'" "$out"
expect_text "unknown flag usage" "Usage: vorpello" "$out"
check "bad frame count" 2 "$game" --headless --frames many
expect_text "bad frame count" "--frames expects" "$out"
check "bad screenshot" 2 "$game" --screenshot nocolon.png
check "missing value" 2 "$game" --seed
check "help" 0 "$game" --help
expect_text "help" "--dump-state PATH" "$out"
check "version" 0 "$game" --version
expect_text "version" "Vorpello Zorvin 2D" "$out"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

check "empty data dir" 2 "$game" --headless --data-dir "" --frames 1
expect_text "empty data dir" "--data-dir expects a value, not an empty text" "$out"
check "screenshot after the last frame" 2 "$game" --headless --frames 40 --screenshot 50:"$scratch/late.png"
expect_text "screenshot after the last frame" "is after the last frame (--frames 40)" "$out"
check "screenshot of frame 0" 2 "$game" --headless --frames 4 --screenshot 0:"$scratch/zero.png"
check "script is a folder" 1 "$game" --headless --frames 1 --data-dir "$scratch/data" --script "$scratch"
expect_text "script is a folder" "$scratch: is a folder, not a script" "$out"
printf '2 dump %s\n90 dump %s\n' "$scratch/early.json" "$scratch/late.json" >"$scratch/long.txt"
check "script longer than the run" 0 "$game" --headless --frames 5 --data-dir "$scratch/data" --script "$scratch/long.txt"
expect_text "script longer than the run" "long.txt:2: frame 90 is after the last frame (--frames 5); this command does not run" "$out"

# No display and no --headless: one line and a failure, whatever SDL could fall back to.
no_display() {  # description, environment...
  local what="$1"; shift
  check "$what" 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$game" --frames 1 --data-dir "$scratch/unused"
  expect_text "$what" "no display available; use --headless" "$out"
  lines=$(printf '%s\n' "$out" | grep -c .)
  if [[ "$lines" != 1 ]]; then echo "FAIL: $what: $lines lines: $out"; fails=$((fails + 1)); fi
}
no_display "no display"
no_display "no display, x11 asked for" SDL_VIDEODRIVER=x11
no_display "a display that is not there" DISPLAY=:97
if [[ -e "$scratch/unused" ]]; then echo "FAIL: no display: the store was opened"; fails=$((fails + 1)); fi
# Asked for by name, the offscreen driver is used. A window's renderer leaves its libraries'
# allocations to the end of the process, as in real_window.sh; leaks are checked headless.
check "offscreen asked for" 0 env -u DISPLAY SDL_VIDEODRIVER=offscreen \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --frames 2 --data-dir "$scratch/data"

# The save tool: export, import, and a refused import that changes nothing.
data="$scratch/save-data"
cat >"$scratch/save.json" <<'JSON'
{"Coinz": {"type": "int", "value": 2147483647}, "ourCurrentSpeed": {"type": "float", "value": 1.5},
 "name": {"type": "text", "value": "Vorp \u00e9"}, "nan": {"type": "float", "value": null}}
JSON
check "import" 0 "$game" --headless --data-dir "$data" --import-save "$scratch/save.json" --scene 6 --frames 1
check "export" 0 "$game" --headless --data-dir "$data" --export-save "$scratch/exported.json"
expect_text "export" '"Coinz": {' "$(cat "$scratch/exported.json")"
expect_text "export" '"value": 2147483647' "$(cat "$scratch/exported.json")"
expect_text "export" '"value": "Vorp é"' "$(cat "$scratch/exported.json")"
printf '{"Coinz": {"type": "int", "value": 2147483648}}\n' >"$scratch/bad-save.json"
check "import out of range" 2 "$game" --headless --data-dir "$data" --import-save "$scratch/bad-save.json" --frames 1
expect_text "import out of range" "entry \"Coinz\": an int must lie from -2147483648 to 2147483647, got 2147483648" "$out"
check "export after the refused import" 0 "$game" --headless --data-dir "$data" --export-save "$scratch/again.json"
if ! cmp -s "$scratch/exported.json" "$scratch/again.json"; then
  echo "FAIL: a refused import changed the store"; fails=$((fails + 1))
fi
check "export and import together" 2 "$game" --export-save a.json --import-save b.json

echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
exit $((fails > 0))
