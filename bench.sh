#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (release) and runs them.
# The last lines are a summary, one "<figure> <ratio to memcpy>" per line.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=ON >/dev/null
cmake --build build-bench --target tarnwick_bench
QT_QPA_PLATFORM=offscreen ./build-bench/tarnwick_bench "$@"
