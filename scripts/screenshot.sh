#!/usr/bin/env bash
# Starts the program under Xvfb and saves a screenshot of the screen as a PNG.
# Usage: scripts/screenshot.sh out.png [seconds to wait, default 3] [program arguments...]
# Set LANG=zh_CN.UTF-8 for the Chinese window. Needs a built program in build/bin.
set -euo pipefail
out=${1:?output png}
wait=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
# The output path is taken from where the script was called, before changing folder.
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
cd "$(dirname "$0")/.."
bin=$PWD/build/bin/kt38w-cp
shot=$PWD/build/bin/kt38w-screenshot
[ -x "$bin" ] && [ -x "$shot" ] || { echo "build first: cmake --build build" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$1" "${@:4}" & pid=$!
  sleep "$3"
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid && rc=0 || rc=$?
    echo "the program ended before the screenshot (exit status $rc)" >&2
    exit 1
  fi
  "$2" "$0" || { kill $pid 2>/dev/null; exit 1; }
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' "$out" "$bin" "$shot" "$wait" "$@"
[ -s "$out" ] || { echo "no screenshot written" >&2; exit 1; }
echo "saved $out"
