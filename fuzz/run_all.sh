#!/usr/bin/env bash
# Runs every fuzz target of a build directory side by side for a bounded time and fails on any
# crash.
# Usage: fuzz/run_all.sh BUILD_DIR SECONDS_PER_TARGET
# A target fuzz_<name> starts from the seeds in fuzz/corpus/<name>/, or, when there is no
# such folder, fuzz/corpus/<first word of name>/ (fuzz_freeform_reader: corpus/freeform/).
# The reader targets (fuzz_*_reader) and the check's of a parameter file also start from every
# file of the tests' parameter-file fixtures, so that a fixture added for a test seeds the
# fuzzers too; fuzz/corpus holds only the seeds that
# are no fixture. The seeds are copied into fuzz-corpus-work/<name>/, so what a run finds is
# never committed.
set -euo pipefail

build=${1:?usage: fuzz/run_all.sh BUILD_DIR SECONDS}
seconds=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/fuzz-corpus-work"
fixtures="$root/tests/params/fixtures"

shopt -s nullglob
targets=()
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "run_all: no fuzz targets in $build/fuzz" >&2
  exit 1
fi

# Allocation stacks cost the most under AddressSanitizer; a crash input run again without
# this option gives them.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_context_size=0"

# Each target on a core of its own, side by side; then each one's outcome in turn.
pids=()
names=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  name=${name#fuzz_}
  seeds="$root/fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds="$root/fuzz/corpus/${name%%_*}"
  dir="$work/$name"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  if [ -d "$seeds" ]; then
    for seed in "$seeds"/*; do cp "$seed" "$dir/corpus/"; done
  fi
  if [[ $name == *_reader || $name == check_parameter_file ]]; then
    for fixture in "$fixtures"/*; do
      [ -f "$fixture" ] && cp "$fixture" "$dir/corpus/fixture-$(basename "$fixture")"
    done
  fi
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/fuzz.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log="$work/$name/fuzz.log"
  if wait "${pids[$i]}"; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(( ${executions:-0} / seconds ))
    echo "fuzz_$name: ${executions:-?} executions in ${seconds} s (${rate} a second), no crash"
  else
    echo "fuzz_$name: FAILED (log and crash input in $work/$name)" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
exit $failed
