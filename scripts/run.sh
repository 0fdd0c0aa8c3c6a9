#!/usr/bin/env bash
# Sets up, builds and shows the example parameter file with the command-line companion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target velmor-cli
build/cli/velmor-cli show examples/input.dat
