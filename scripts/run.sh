#!/usr/bin/env bash
# Sets up, builds and opens the editor on the example parameter file. The editor reads
# input.dat from its working directory, so it runs in build/example on a copy of the shipped
# example: saving there never changes examples/input.dat, and a later run keeps those saves.
# The example's run directory (input/ and output/) is copied beside it once, so that the run
# check finds the input files there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target velmor velmor-cli
mkdir -p build/example
[ -e build/example/input.dat ] || cp examples/input.dat build/example/input.dat
[ -e build/example/input ] || cp -R examples/input build/example/input
[ -e build/example/output ] || cp -R examples/output build/example/output
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display to open the editor on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start it from a desktop session: cd build/example && ../app/velmor" >&2
  exit 1
fi
cd build/example
exec ../app/velmor
