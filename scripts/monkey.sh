#!/usr/bin/env bash
# Plays every scene of the scene list headless with random taps, key presses and key holds, and
# fails on a crash, a sanitizer report or an error-level log line. Every run is made from one
# seed, so a failure replays: the script it played and the command that replays it are printed.
#
# Usage: scripts/monkey.sh [options]
#   --game BIN       the game binary (default: build-asan/vorpello, the sanitizer build)
#   --content DIR    the content folder whose scenes/scenes.json is played (default: content/)
#   --seconds N      keep starting runs for N seconds (default: one round over every scene)
#   --rounds N       play every scene N times
#   --frames N       frames per run (default 1800, half a minute of play at 1/60 s)
#   --seed S         the first round's seed (default 1); round r plays seed S+r
#   --jobs J         runs at once (default 1)
#   --keep DIR       where failing runs' scripts and logs are kept (default: a new temp folder)
#   --replay SEED:SCENE  play that one run again, and print its log
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build-asan/vorpello"
content="$root/content"
seconds=""
rounds=""
frames=1800
seed=1
jobs=1
keep=""
replay=""
while (($#)); do
  case "$1" in
    --game) game="$2"; shift 2 ;;
    --content) content="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --replay) replay="$2"; shift 2 ;;
    *) echo "monkey: unknown option '$1'" >&2; exit 2 ;;
  esac
done
if [[ ! -x "$game" ]]; then
  echo "monkey: no game binary at $game (build it, e.g. VORPELLO_SANITIZE=1 scripts/test.sh)" >&2
  exit 2
fi
mapfile -t scenes < <(grep -o '"index": *[0-9]*' "$content/scenes/scenes.json" | grep -o '[0-9]*$')
if ((${#scenes[@]} == 0)); then
  echo "monkey: no scene listed in $content/scenes/scenes.json" >&2
  exit 2
fi
[[ -z "$keep" ]] && keep="$(mktemp -d "${TMPDIR:-/tmp}/vorpello-monkey.XXXXXX")"
mkdir -p "$keep"
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Keys the game answers to somewhere (controls, menus, the navigation screen, fullscreen), and a
# few it does not.
keys=(Space Up Down Left Right W S A D P V Y N Escape Return Tab Backspace 1 2 3 4 F11 Q Z)

# Writes the script of one run to stdout; the same seed writes the same script.
make_script() {  # seed frames
  RANDOM="$1"
  local last="$2" frame=1 held=()
  while ((frame < last)); do
    frame=$((frame + 1 + RANDOM % 20))
    ((frame >= last)) && break
    local pick=$((RANDOM % 10))
    if ((pick < 5)); then
      # Half the taps land where buttons sit most often: along the edges and the bottom row.
      local x y
      if ((RANDOM % 2)); then
        x=$((RANDOM % 1920)); y=$((RANDOM % 1081))
      else
        x=$(((RANDOM % 2) * 1500 + RANDOM % 420)); y=$((RANDOM % 360 + (RANDOM % 2) * 720))
      fi
      echo "$frame tap-at $x.$((RANDOM % 10)) $y"
    elif ((pick < 8)); then
      local key="${keys[RANDOM % ${#keys[@]}]}"
      echo "$frame key-down $key"
      echo "$((frame + 1 + RANDOM % 3)) key-up $key"
    else
      # A hold: the key stays down for up to two seconds (a held jump, a long duck).
      local key="${keys[RANDOM % 5]}"
      echo "$frame key-down $key"
      echo "$((frame + 10 + RANDOM % 110)) key-up $key"
    fi
  done
  echo "$((last - 1)) dump /dev/null"
}

# Plays one run; prints "ok" or a failure with its replay command. Returns 1 on failure.
play() {  # seed scene
  local run_seed="$1" scene="$2" dir
  dir="$(mktemp -d "${TMPDIR:-/tmp}/vorpello-monkey-run.XXXXXX")"
  make_script "$run_seed" "$frames" >"$dir/script.txt"
  "$game" --headless --content "$content" --data-dir "$dir/data" --seed "$run_seed" \
    --scene "$scene" --frames "$frames" --script "$dir/script.txt" >"$dir/log.txt" 2>&1
  local status=$? why=""
  if ((status != 0)); then
    why="exit status $status"
  elif grep -qE '^(==[0-9]+==ERROR|SUMMARY: (Address|Undefined|Leak)Sanitizer)|runtime error:' "$dir/log.txt"; then
    why="sanitizer report"
  elif grep -q '^\[error\]' "$dir/log.txt"; then
    why="error-level log line"
  fi
  if [[ -n "$why" ]]; then
    local kept="$keep/seed$run_seed-scene$scene"
    rm -rf "$kept"; mv "$dir" "$kept"
    echo "FAIL: seed $run_seed, scene $scene: $why; script and log in $kept; replay with"
    echo "  scripts/monkey.sh --game $game --frames $frames --replay $run_seed:$scene"
    grep -m 5 -E 'ERROR|runtime error|^\[error\]|SUMMARY' "$kept/log.txt" | sed 's/^/    /'
    return 1
  fi
  if [[ -n "$replay" ]]; then
    cat "$dir/log.txt"; echo "script and log in $dir"
  else
    rm -rf "$dir"
  fi
  echo "ok: seed $run_seed, scene $scene"
}

if [[ -n "$replay" ]]; then
  play "${replay%%:*}" "${replay##*:}"
  exit
fi

start=$SECONDS
runs=0
failures=0
round=0
running=0
summary="$keep/results.txt"
: >"$summary"
while :; do
  if [[ -n "$rounds" ]]; then
    ((round >= rounds)) && break
  elif [[ -n "$seconds" ]]; then
    ((SECONDS - start >= seconds)) && break
  else
    ((round >= 1)) && break
  fi
  for scene in "${scenes[@]}"; do
    play $((seed + round)) "$scene" >>"$summary" &
    running=$((running + 1))
    if ((running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done
  round=$((round + 1))
done
wait
runs=$(grep -c '^ok: \|^FAIL: ' "$summary")
failures=$(grep -c '^FAIL: ' "$summary")
grep -A 8 '^FAIL: ' "$summary" | grep -v '^ok: '
echo "monkey: $runs runs of $frames frames over scenes ${scenes[*]} (seeds $seed to $((seed + round - 1))) in $((SECONDS - start)) s: $failures failed"
((failures == 0))
