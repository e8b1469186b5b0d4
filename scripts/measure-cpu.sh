#!/usr/bin/env bash
# CPU seconds per wall second of the game in a window: on a virtual X display (Xvfb, no GPU),
# 1280x720, the garden played by --autoplay ("run") or its pause menu ("rest"), measured over a
# fixed time after start-up from the process's own CPU clock (user + system, every thread).
#
#   scripts/measure-cpu.sh [run|rest] [--seconds N] [--warmup N] [--present automatic|renderer|surface]
#                          [--binary PATH] [--scene N] [--no-autoplay]
#
# --scene and --no-autoplay measure other states (the showcase, a run left to end at the first
# hazard) and builds without --autoplay.
#
# Prints one line: the state, the present path asked for, and the figure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
state=run
seconds=15
warmup=3
present=automatic
binary="$here/build-rel/vorpello"
scene=1
autoplay=(--autoplay)
while (($#)); do
  case "$1" in
    run | rest) state="$1" ;;
    --seconds) seconds="$2"; shift ;;
    --warmup) warmup="$2"; shift ;;
    --present) present="$2"; shift ;;
    --binary) binary="$2"; shift ;;
    --scene) scene="$2"; shift ;;
    --no-autoplay) autoplay=() ;;
    *) echo "usage: $0 [run|rest] [--seconds N] [--warmup N] [--present P] [--binary PATH]" >&2
       exit 2 ;;
  esac
  shift
done
for tool in xvfb-run python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[[ -x "$binary" ]] || { echo "no game at $binary (build it: cmake --build build-rel)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The content as it is, but for the present path in its settings.
content="$scratch/content"
mkdir "$content"
for entry in "$here"/content/*; do
  [[ "$(basename "$entry")" == settings.json ]] || ln -s "$entry" "$content/"
done
python3 - "$here/content/settings.json" "$content/settings.json" "$present" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["present"] = sys.argv[3]
json.dump(settings, open(sys.argv[2], "w"), indent=2)
PY
# The run's pause menu three seconds in; the run goes on under --autoplay until then.
printf '180 tap Controls/Pause\n' >"$scratch/rest.txt"
args=(--content "$content" --data-dir "$scratch/data" --scene "$scene" "${autoplay[@]}")
[[ "$state" == rest ]] && args+=(--script "$scratch/rest.txt")

cat >"$scratch/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
binary="$1"; warmup="$2"; seconds="$3"; shift 3
"$binary" "$@" >/dev/null 2>&1 &
pid=$!
ticks="$(getconf CLK_TCK)"
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep "$warmup"
before="$(cpu)"; start="$(date +%s.%N)"
sleep "$seconds"
after="$(cpu)"; end="$(date +%s.%N)"
kill -TERM "$pid"; wait "$pid" 2>/dev/null
awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$start" -v e="$end" \
  'BEGIN { printf "%.3f\n", (b - a) / t / (e - s) }'
INSIDE
figure="$(xvfb-run -a -s "-screen 0 1280x800x24" bash "$scratch/inside.sh" "$binary" "$warmup" \
  "$seconds" "${args[@]}")"
echo "$state, scene $scene${autoplay:+ (autoplay)}, present $present: $figure CPU s per wall s over ${seconds} s"
