#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) and runs each for a
# fixed time, one after the other; prints executions and coverage per target. Fails when a
# target finds a fault; the input that found it is left in build-fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [--seconds N | --minutes N] [--jobs N] [--workers N] [--no-build] [target...]
#
# Targets: data_files image link ini book (all by default). --jobs: targets run at a time;
# --workers: processes per target, sharing its corpus (executions are their sum);
# --no-build: use the fuzz build as it is (lets several runs share it). The corpus grows in
# build-fuzz/corpus/<target>/ from run to run; it starts from the program's own default data,
# the simulated radio's memory, the shipped settings files and every regression input in
# tests/data/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
jobs=1
workers=1
build_it=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --minutes) seconds=$(( $2 * 60 )); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --no-build) build_it=0; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(data_files image link ini book)

build=build-fuzz
if [ "$build_it" -eq 1 ]; then
  bash scripts/setup.sh
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKT38W_FUZZ=ON "${launcher[@]}" >/dev/null
  cmake --build "$build" --target kt_fuzz_all
fi

# A small quarantine: the checks allocate whole data sets per input, and fresh pages for each
# cost more than the check itself.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

seeds="$build/seeds"
mkdir -p "$build/logs"
for t in "${targets[@]}"; do rm -rf "${seeds:?}/$t"; done
"$build/bin/kt_fuzz_seeds" "$seeds" "${targets[@]}"

# One line per target, and the exit status of the worst.
summary=()
status=0
run_target() {
  local t="$1"
  local corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  local dirs=("$corpus" "$seeds/$t")
  [ -d "tests/data/fuzz/$t" ] && dirs+=("tests/data/fuzz/$t")
  # Each worker fuzzes the shared corpus and picks up what the others add to it.
  local pids=() w rc=0
  for ((w = 1; w <= workers; w++)); do
    "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len=40000 -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" >"$build/logs/$t.$w.log" 2>&1 &
    pids+=($!)
  done
  for w in "${!pids[@]}"; do
    local one=0
    wait "${pids[$w]}" || one=$?
    if [ "$one" -eq 72 ]; then
      # libFuzzer's exit status when a signal stopped it early: no fault, but not a full run.
      [ "$rc" -ne 0 ] || rc=$one
      echo "fuzz: $t worker $((w + 1)) was interrupted before its time" >&2
    elif [ "$one" -ne 0 ]; then
      rc=$one
      echo "fuzz: $t FOUND A FAULT (exit $one); see $build/logs/$t.$((w + 1)).log and $findings/" >&2
      tail -n 40 "$build/logs/$t.$((w + 1)).log" >&2
    fi
  done
  local execs=0 cov=0 n c
  for ((w = 1; w <= workers; w++)); do
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.$w.log" | tail -1)
    c=$(grep -o 'cov: [0-9]*' "$build/logs/$t.$w.log" | tail -1 | cut -d' ' -f2)
    execs=$((execs + ${n:-0}))
    [ "${c:-0}" -gt "$cov" ] && cov=$c
  done
  printf '%-11s executions %12s  coverage %6s  exit %s\n' "$t" "$execs" "$cov" "$rc"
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
