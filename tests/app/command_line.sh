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

# No display and no --headless: one line and a failure.
check "no display" 1 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --frames 1
expect_text "no display" "no display available; use --headless" "$out"
lines=$(printf '%s\n' "$out" | grep -c .)
if [[ "$lines" != 1 ]]; then echo "FAIL: no display: $lines lines: $out"; fails=$((fails + 1)); fi

echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
exit $((fails > 0))
