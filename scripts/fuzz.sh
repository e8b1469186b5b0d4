#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzz build (-DVORPELLO_FUZZ=ON, clang), each over its seeds
# from content/ and the tests, with its dictionary. Builds the fuzz build in build-fuzz/ first
# when it is missing.
#
# Usage: scripts/fuzz.sh [options] [TARGET...]   (targets: scene template settings sound music
#                                                  script command_line import_save; default all)
#   --runs N       run each target N times (default 100000)
#   --seconds S    run each target for S seconds instead
#   --jobs J       targets fuzzed at once (default 1)
#   --build DIR    the fuzz build (default build-fuzz/)
#   --quiet        print only each target's result line
# A target's new inputs collect in DIR/corpus/TARGET and are used again by later runs; a crashing
# input is written to DIR/crashes/ and named in the output; each target's log is DIR/logs/TARGET.log.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
runs=100000
seconds=""
jobs=1
quiet=0
targets=()
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --quiet) quiet=1; shift ;;
    -*) echo "fuzz: unknown option '$1'" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
all=(scene template settings sound music script command_line import_save)
((${#targets[@]})) || targets=("${all[@]}")

seeds_of() {  # target: the files and folders its seed corpus is made of
  local data="$root/tests/data/loader" own="$root/tests/fuzz/seeds"
  case "$1" in
    scene) echo "$root/content/scenes $data/scenes" ;;
    template) echo "$root/content/templates $data/templates" ;;
    settings) echo "$root/content/settings.json $own/settings" ;;
    sound) echo "$root/content/sounds $data/sounds" ;;
    music) echo "$root/content/music" ;;
    script | command_line | import_save) echo "$own/$1" ;;
    *) return 1 ;;
  esac
}
max_len_of() {  # target: the longest input tried (content files are longer than the others)
  case "$1" in
    scene | template) echo 8192 ;;
    *) echo 2048 ;;
  esac
}

for t in "${targets[@]}"; do
  if ! seeds_of "$t" >/dev/null; then
    echo "fuzz: unknown target '$t' (targets: ${all[*]})" >&2
    exit 2
  fi
done
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CXX=clang++ CC=clang "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORPELLO_FUZZ=ON -DVORPELLO_TESTS=OFF -DVORPELLO_BENCH=OFF || exit 1
fi
for t in "${targets[@]}"; do
  [[ -x "$build/tests/fuzz/fuzz_$t" ]] || { cmake --build "$build" -j6 >/dev/null || exit 1; break; }
done

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export SDL_AUDIODRIVER=dummy
mkdir -p "$build/crashes" "$build/logs"

fuzz_one() {  # target
  local t="$1" seeds="$build/seeds/$t" corpus="$build/corpus/$t" log="$build/logs/$t.log"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  local source
  for source in $(seeds_of "$t"); do
    if [[ -d "$source" ]]; then
      find "$source" -type f \( -name '*.json' -o -name '*.txt' \) -print0 |
        while IFS= read -r -d '' f; do cp "$f" "$seeds/$(echo "${f#"$root"/}" | tr / _)"; done
    else
      cp "$source" "$seeds/"
    fi
  done
  local limit=(-runs="$runs")
  [[ -n "$seconds" ]] && limit=(-max_total_time="$seconds")
  local start=$SECONDS
  "$build/tests/fuzz/fuzz_$t" "${limit[@]}" -dict="$root/tests/fuzz/dict/$t.dict" \
    -max_len="$(max_len_of "$t")" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t-" "$corpus" "$seeds" >"$log" 2>&1
  local status=$?
  local done_runs
  done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  local line="$t: ${done_runs:-0} runs in $((SECONDS - start)) s"
  if ((status != 0)); then
    echo "FAIL: $line, exit status $status; log in $log"
    grep -m 3 -E 'ERROR|runtime error|Test unit written' "$log" | sed 's/^/    /'
    return 1
  fi
  echo "ok: $line, corpus $(find "$corpus" -type f | wc -l) inputs"
}

results="$(mktemp "$build/logs/results.XXXXXX")"
running=0
for t in "${targets[@]}"; do
  if ((quiet)); then fuzz_one "$t" >>"$results"; else fuzz_one "$t" | tee -a "$results"; fi &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait
((quiet)) && cat "$results"
total=$(grep -o ': [0-9]* runs' "$results" | awk '{s += $2} END {print s + 0}')
echo "fuzz: $total runs in total over ${#targets[@]} targets"
! grep -q '^FAIL' "$results"
status=$?
rm -f "$results"
exit $status
