#!/usr/bin/env bash
# A real window: on a virtual X display (Xvfb) the game opens its titled window and the display
# shows its frames, not only the frame in memory that screenshots read.
set -u
game="$1"
for tool in xvfb-run xwd xwininfo identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
game="$1"; scratch="$2"
# A real window brings in D-Bus and the display's GL drivers, which keep (and, once unloaded,
# unnameable) allocations to the end of the process; leaks are checked in the headless runs.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --data-dir "$scratch/data" --scene 6 >"$scratch/game.log" 2>&1 &
pid=$!
# Up to 30 s for the window and its first frames (a sanitizer build starts slowly).
for _ in $(seq 60); do
  sleep 0.5
  xwininfo -root -tree >"$scratch/windows.txt"
  xwd -root -silent >"$scratch/display.xwd"
  (( $(identify -format '%k' "$scratch/display.xwd" 2>/dev/null || echo 0) >= 500 )) && break
done
# Closing the session asks the game to quit, as a window manager's close does.
kill -TERM "$pid"
wait "$pid"
echo $? >"$scratch/status"
INSIDE
xvfb-run -a -s "-screen 0 1280x720x24" bash "$scratch/inside.sh" "$game" "$scratch"

fails=0
status="$(cat "$scratch/status" 2>/dev/null || echo none)"
if [[ "$status" != 0 ]]; then
  echo "FAIL: the game exited with $status when asked to quit"; cat "$scratch/game.log"
  fails=$((fails + 1))
fi
if ! grep -q '"Vorpello Zorvin 2D"' "$scratch/windows.txt"; then
  echo "FAIL: no window titled \"Vorpello Zorvin 2D\" on the display"; fails=$((fails + 1))
fi
# A blank or black window has a colour or two; the showcase has thousands.
colours="$(identify -format '%k' "$scratch/display.xwd" 2>/dev/null || echo 0)"
if (( colours < 500 )); then
  echo "FAIL: the display shows $colours colours, not the showcase"; fails=$((fails + 1))
else
  echo "ok: the display shows the showcase ($colours colours)"
fi
echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
exit $((fails > 0))
