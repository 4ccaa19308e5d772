#!/usr/bin/env bash
# Installs what is missing, builds Tarnwick (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF >/dev/null
cmake --build build --target tarnwick
exec ./build/tarnwick "$@"
