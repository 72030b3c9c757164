#!/usr/bin/env bash
# Installs what is missing, builds, installs the audio engine with the installer, starts the cutter.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build"

echo "Built in $build (programs and loadable libraries):"
find "$build" -path "$build/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.dll' \) \
  -not -name '*.sh' -printf '  %P\n' | sort

installer="$build/installer/archive"
cutter="$build/cutter/cutter"
hasDisplay() { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }

if [ -x "$installer" ]; then
  echo "Installing the audio engine into the Windows folder..."
  # The installer shows no message for most failures; its exit status says whether every library
  # is in place. A cutter without its engine is not started.
  status=0
  if hasDisplay; then
    "$installer" || status=$?
  else
    # The installer asks nothing; its progress window can be drawn off screen.
    QT_QPA_PLATFORM=offscreen "$installer" || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    echo "The audio engine could not be installed completely (status $status)." >&2
    echo "The cutter is not started without it." >&2
    exit 1
  fi
fi

if [ ! -x "$cutter" ]; then
  echo "The build made no cutter at $cutter." >&2
  exit 1
fi

if ! hasDisplay; then
  echo "The cutter is a desktop program and needs a desktop session (no display found)."
  echo "Without one, run it on a virtual display:"
  echo "  xvfb-run -a $PWD/$cutter"
  exit 0
fi
exec "$cutter"
