#!/usr/bin/env bash
# Sets up, builds in release and runs every benchmark, printing its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT38W_BUILD_TESTS=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
for bench in "$build"/bin/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" "$@" || { echo "$(basename "$bench") failed" >&2; status=1; }
  echo
done
exit $status
