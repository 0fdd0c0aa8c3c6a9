#!/usr/bin/env bash
# `velmor --plot` of a BLM sweep of SETTINGS values (10^4 unless given) of the shipped example,
# each with a summary of two repeat runs on a bending trade-off: the wall time and the peak
# memory of the whole drawing, PNG and SVG, each the least of ROUNDS runs.
# Usage: bench/plot_sweep.sh BUILD_DIR [SETTINGS] [ROUNDS]
set -euo pipefail

build=${1:?usage: bench/plot_sweep.sh BUILD_DIR [SETTINGS] [ROUNDS]}
settings=${2:-10000}
rounds=${3:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
run=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$run"' EXIT

cp "$root/examples/input.dat" "$run/input.dat"
mkdir -p "$run/output"
"$build/cli/velmor-cli" set "$run/input.dat" NUMREPS=2 >/dev/null
"$build/cli/velmor-cli" sweep "$run/input.dat" "BLM=lin:0:1000:$settings" >/dev/null
# One summary a setting: cost rises and boundary falls with the BLM, bending near its middle.
awk -F'\t' -v out="$run/output" 'NR > 1 {
    b = $3; cost = 1e9 + 4e6 * b; boundary = 2e7 / (1 + b / 50) + 1e5
    file = out "/" $2 "_sum.txt"
    print "\"Run_Number\",\"Score\",\"Cost\",\"Planning_Units\",\"Connectivity\"," \
          "\"Connectivity_Total\",\"Connectivity_In\",\"Connectivity_Edge\",\"Connectivity_Out\"," \
          "\"Connectivity_In_Fraction\",\"Penalty\",\"Shortfall\",\"Missing_Values\",\"MPM\"" > file
    for (r = 1; r <= 2; ++r)
      printf "%d,%.6g,%.6g,40,%.6g,0,0,0,0,0,0,0,0,1\n", r, cost * r + b * boundary * r,
             cost * r, boundary * r >> file
    close(file)
  }' "$run/input-sweep/sweep.tsv"

for kind in png svg; do
  : >"$run/$kind.times"
  for _ in $(seq "$rounds"); do
    QT_QPA_PLATFORM=offscreen /usr/bin/time -a -o "$run/$kind.times" -f '%e %M' \
      "$build/app/velmor" --plot "$run/input-sweep" "$run/chart.$kind" || { cat "$run/$kind.times"; exit 1; }
  done
  read -r wall peak < <(sort -n "$run/$kind.times" | head -1)
  echo "velmor --plot, $settings settings, $kind: ${wall} s, peak $((peak / 1024)) MiB"
done
