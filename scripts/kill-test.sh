#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a scripted run that writes the progress store,
# and after each kill reopens the store (through --export-save) and checks that
#  - it opens without a warning,
#  - it holds exactly the store of some frame's end in an unkilled run of the same script, so
#    every key has its type and a value that was really written, and nothing half a frame wrote,
#  - that frame is not earlier than the last frame known to have ended before the kill (its state
#    dump was written, and the store is committed before the dump), so nothing is lost.
# The run is repeatable (seed, frame time, script), so the unkilled run tells what each frame's
# end held.
#
# Usage: scripts/kill-test.sh [--game BIN] [--kills N] [--seed S] [--keep DIR]
#   --game BIN   the game binary (default: build/vorpello, else build-test/vorpello)
#   --kills N    kills to make (default 100)
#   --seed S     seeds the kill moments (default: the time); printed, so a failure replays
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game=""
kills=100
seed="$(date +%s)"
keep=""
while (($#)); do
  case "$1" in
    --game) game="$2"; shift 2 ;;
    --kills) kills="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "kill-test: unknown option '$1'" >&2; exit 2 ;;
  esac
done
if [[ -z "$game" ]]; then
  for candidate in "$root/build/vorpello" "$root/build-test/vorpello"; do
    [[ -x "$candidate" ]] && { game="$candidate"; break; }
  done
fi
if [[ ! -x "$game" ]]; then
  echo "kill-test: no game binary (build one, e.g. scripts/test.sh, or name it with --game)" >&2
  exit 2
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/vorpello-kill.XXXXXX")"
[[ -z "$keep" ]] && trap 'rm -rf "$work"' EXIT
[[ -n "$keep" ]] && { mkdir -p "$keep"; work="$keep"; }
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"

# The run: the title's power button, the navigation screen, a garden run with jumps and ducks
# until it ends, the replay menu, another run and the way back. It writes the store at scene
# loads, with its visit counters, and during and after the runs.
frames=1500
script="$work/script.txt"
{
  echo "20 key-down Return"
  echo "21 key-up Return"
  echo "160 key-down 1"
  echo "161 key-up 1"
  for ((f = 260; f < frames - 400; f += 37)); do
    echo "$f key-down Space"
    echo "$((f + 9)) key-up Space"
    echo "$((f + 19)) key-down Down"
    echo "$((f + 25)) key-up Down"
  done
  for ((f = 700; f < frames; f += 150)); do
    echo "$f key-down Return"
    echo "$((f + 1)) key-up Return"
    echo "$((f + 40)) key-down Escape"
    echo "$((f + 41)) key-up Escape"
  done
  for ((f = 1; f <= frames; ++f)); do echo "$f dump $work/run/dump-$f.json"; done
} >"$script"
run_game() {  # data dir
  mkdir -p "$work/run"
  exec "$game" --headless --data-dir "$1" --seed 7 --fixed-dt 0.0166667 --scene 0 \
    --frames "$frames" --script "$script"
}
flat_store() {  # dump file: its store, without white space
  awk '/^ "store": \{\},?$/ {print "{}"; exit}
       /^ "store": \{/ {inside = 1; print "{"; next}
       inside && /^ \}/ {print "}"; exit}
       inside' "$1" | tr -d ' \n'
}
export_store() {  # data dir, output file; prints the warnings
  "$game" --headless --data-dir "$1" --export-save "$2" 2>&1 >/dev/null
}

# The unkilled run: the store at the end of every frame.
rm -rf "$work/run" "$work/reference-data"
start=$SECONDS
if ! (run_game "$work/reference-data") >"$work/reference.log" 2>&1; then
  echo "kill-test: the unkilled run failed:"; cat "$work/reference.log"; exit 1
fi
run_seconds=$((SECONDS - start + 1))
declare -a states
states[0]="{}"
for ((f = 1; f <= frames; ++f)); do states[f]="$(flat_store "$work/run/dump-$f.json")"; done
distinct=$(printf '%s\n' "${states[@]}" | sort -u | wc -l)
export_store "$work/reference-data" "$work/reference-export.json" >/dev/null
if [[ "$(tr -d ' \n' <"$work/reference-export.json")" != "${states[frames]}" ]]; then
  echo "kill-test: the export of the unkilled run is not its last frame's store" >&2
  exit 1
fi
if ((distinct < 5)); then
  echo "kill-test: the run wrote only $distinct different stores; nothing to test" >&2
  exit 1
fi

RANDOM=$seed
losses=0
after_end=0
for ((k = 1; k <= kills; ++k)); do
  data="$work/data-$k"
  rm -rf "$work/run" "$data"
  # Anywhere from the start-up (the store being made) to the run's end.
  delay_ms=$(((RANDOM * 32768 + RANDOM) % (run_seconds * 1000)))
  (run_game "$data") >"$work/killed.log" 2>&1 &
  pid=$!
  sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  last=0
  # A dump is whole once its closing brace, the only one at the start of a line, is written.
  while [[ -f "$work/run/dump-$((last + 1)).json" &&
    "$(tail -n 1 "$work/run/dump-$((last + 1)).json")" == "}" ]]; do
    last=$((last + 1))
  done
  ((last == frames)) && after_end=$((after_end + 1))
  warnings="$(export_store "$data" "$work/export.json")"
  problem=""
  if [[ -n "$warnings" ]]; then
    problem="the store opened with: $warnings"
  elif [[ ! -f "$work/export.json" ]]; then
    problem="nothing exported"
  else
    got="$(tr -d ' \n' <"$work/export.json")"
    matched=-1
    for ((f = frames; f >= 0; --f)); do
      if [[ "${states[f]}" == "$got" ]]; then matched=$f; break; fi
    done
    if ((matched < 0)); then
      problem="the store holds what no frame's end held: $got"
    elif ((matched < last)); then
      # `matched` is the last frame whose end held this store.
      problem="frame $last had ended, but the store holds frame $matched's: $got"
    fi
  fi
  if [[ -n "$problem" ]]; then
    losses=$((losses + 1))
    echo "FAIL: kill $k after $delay_ms ms (frame $last had ended): $problem"
    cp -r "$data" "$work/failed-data-$k" 2>/dev/null
  fi
  rm -f "$work/export.json"
  rm -rf "$data"
done
echo "kill-test: $kills kills (seed $seed) of a $frames-frame run writing $distinct different stores; $after_end after its end; $losses lost or damaged"
((losses == 0))
