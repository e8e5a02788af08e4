#!/usr/bin/env bash
# Sets up, builds in release and runs every benchmark, printing its figures.
# --build-only: builds the benchmarks and runs none (CI keeps them compiling).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
bash scripts/setup.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT38W_BUILD_TESTS=ON >/dev/null
targets=()
for src in bench/*.cpp; do targets+=("bench_$(basename "$src" .cpp)"); done
cmake --build "$build" --target "${targets[@]}"
[ "$build_only" = 1 ] && exit 0
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
for t in "${targets[@]}"; do
  echo "== $t"
  "$build/bin/$t" || { echo "$t failed" >&2; status=1; }
  echo
done
exit $status
