#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) and runs each for a
# fixed time, one after the other; prints executions and coverage per target. Fails when a
# target finds a fault; the input that found it is left in build-fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [--seconds N | --minutes N] [--jobs N] [target...]
#
# Targets: data_files image link ini book (all by default). The corpus grows in
# build-fuzz/corpus/<target>/ from run to run; it starts from the program's own default data,
# the simulated radio's memory, the shipped settings files and every regression input in
# tests/data/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --minutes) seconds=$(( $2 * 60 )); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(data_files image link ini book)

bash scripts/setup.sh
build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKT38W_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target kt_fuzz_all

# A small quarantine: the checks allocate whole data sets per input, and fresh pages for each
# cost more than the check itself.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$build/logs"
"$build/bin/kt_fuzz_seeds" "$seeds" "${targets[@]}"

# One line per target, and the exit status of the worst.
summary=()
status=0
run_target() {
  local t="$1"
  local corpus="$build/corpus/$t" findings="$build/findings/$t" log="$build/logs/$t.log"
  mkdir -p "$corpus" "$findings" "$build/logs"
  local dirs=("$corpus" "$seeds/$t")
  [ -d "tests/data/fuzz/$t" ] && dirs+=("tests/data/fuzz/$t")
  local rc=0
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len=40000 -timeout=60 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" >"$log" 2>&1 || rc=$?
  local execs cov
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  if [ "$rc" -ne 0 ]; then
    echo "fuzz: $t FOUND A FAULT (exit $rc); see $log and $findings/" >&2
    tail -n 40 "$log" >&2
  fi
  printf '%-11s executions %12s  coverage %6s  exit %s\n' "$t" "${execs:-?}" "${cov:-?}" "$rc"
  return "$rc"
}

if [ "$jobs" -le 1 ]; then
  for t in "${targets[@]}"; do
    line=$(run_target "$t") || status=1
    summary+=("$line")
  done
else
  # At most `jobs` targets at a time.
  pids=(); names=()
  for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_target "$t" >"$build/logs/$t.summary" &
    pids+=($!); names+=("$t")
  done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    summary+=("$(cat "$build/logs/${names[$i]}.summary")")
  done
fi
printf '%s\n' "${summary[@]}"
exit "$status"
