#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT38W_BUILD_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/kt38w-cp "$@"
