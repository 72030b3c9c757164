#!/usr/bin/env bash
# Installs what is missing, builds, installs the audio engine with the installer, starts the cutter.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build"

installer="$build/installer/archive"
cutter="$build/cutter/cutter"

if [ -x "$installer" ]; then
  echo "Installing the audio engine into the Windows folder..."
  "$installer"
fi

if [ ! -x "$cutter" ]; then
  echo "Built into $build; the cutter is not part of this build yet."
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The cutter is a desktop program and needs a desktop session (no display found)."
  echo "Without one, run it on a virtual display:"
  echo "  xvfb-run -a $cutter"
  exit 0
fi
exec "$cutter"
