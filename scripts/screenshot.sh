#!/usr/bin/env bash
# Starts the program under Xvfb and saves a screenshot of the screen as a PNG.
# Usage: scripts/screenshot.sh out.png [seconds to wait, default 3] [program arguments...]
# Set LANG=zh_CN.UTF-8 for the Chinese window. Needs a built program in build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?output png}
wait=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
bin=build/bin/kt38w-cp
shot=build/bin/kt38w-screenshot
[ -x "$bin" ] && [ -x "$shot" ] || { echo "build first: cmake --build build" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$1" "${@:4}" & pid=$!
  sleep "$3"
  "$2" "$0"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' "$out" "$bin" "$shot" "$wait" "$@"
echo "saved $out"
