#!/usr/bin/env bash
# The whole `velmor-cli check` of the benchmark's run (10^6 planning units, 100 species, 10^7
# planning unit versus species records) beside `wc -l` of the same three input files, each run
# ROUNDS times in turn. Prints the least and the median wall time of each, the check's over
# wc's, and the check's CPU time and peak memory. On a busy machine the least is the figure.
# Usage: bench/check_whole_process.sh BUILD_DIR [ROUNDS]
set -euo pipefail

build=${1:?usage: bench/check_whole_process.sh BUILD_DIR [ROUNDS]}
rounds=${2:-11}
root=$(cd "$(dirname "$0")/.." && pwd)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT

mkdir -p "$run/input" "$run/output"
"$build/bench/check_bench" --write-run-files "$run/input"
# The example's parameter file, without the boundary file the benchmark does not make.
grep -v '^BOUNDNAME' "$root/examples/input.dat" >"$run/input.dat"
files=("$run/input/pu.dat" "$run/input/spec.dat" "$run/input/puvspr2.dat")
"$build/cli/velmor-cli" check "$run/input.dat" >/dev/null  # clean, and the files cached

: >"$run/wc.times"
: >"$run/check.times"
# One round of a command: its wall time in nanoseconds (time's own is in hundredths, too coarse
# for wc), then time's user and system seconds and peak KiB.
timed() {
  local out=$1
  shift
  local start end
  start=$(date +%s%N)
  /usr/bin/time -o "$run/round" -f '%U %S %M' "$@" >/dev/null
  end=$(date +%s%N)
  echo "$((end - start)) $(cat "$run/round")" >>"$out"
}
for _ in $(seq "$rounds"); do
  timed "$run/wc.times" wc -l "${files[@]}"
  timed "$run/check.times" "$build/cli/velmor-cli" check "$run/input.dat"
done

# least and median of column 1 (wall seconds); CPU seconds and peak KiB of the median round
summary() {
  sort -n "$1" | awk '{ wall[NR] = $1 / 1e9; cpu[NR] = $2 + $3; mem[NR] = $4 }
    END { m = int((NR + 1) / 2); printf "%.4f %.4f %.3f %d\n", wall[1], wall[m], cpu[m], mem[m] }'
}
read -r wcLeast wcMedian _ _ < <(summary "$run/wc.times")
read -r least median cpu peak < <(summary "$run/check.times")
echo "wc -l:         least ${wcLeast} s, median ${wcMedian} s"
echo "velmor check:  least ${least} s, median ${median} s, CPU ${cpu} s, peak $((peak / 1024)) MiB"
awk -v a="$least" -v b="$wcLeast" -v c="$median" -v d="$wcMedian" \
  'BEGIN { printf "check / wc -l: %.1f (least), %.1f (median)\n", a / b, c / d }'
