#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12. Quick when all is there already.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6serialport6 qt6-qpa-plugins
      libgl-dev libglx-dev libfontconfig-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      xvfb xauth xdotool fonts-wqy-microhei fonts-liberation2 poppler-utils
      qt6-translations-l10n  # Qt's own buttons and dialogs in Chinese
      clang libclang-rt-14-dev)  # the fuzz targets: clang and its libFuzzer runtime
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
