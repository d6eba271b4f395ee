#!/usr/bin/env bash
# Installs what is missing, builds and starts Quillon on the sample Tectora
# installation. Without a display, the program runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# Tectora keeps its users' data in Documents/Halvern/Tectora; Quillon stores
# its settings there only when that folder exists.
mkdir -p "$HOME/Documents/Halvern/Tectora"
export QUILLON_REGISTRY=${QUILLON_REGISTRY:-$PWD/sample/registry.json}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/bin/quillon" "$@"
else
  echo "run: no display found; starting under a virtual display (xvfb-run)"
  exec xvfb-run -a "$BUILD_DIR/bin/quillon" "$@"
fi
