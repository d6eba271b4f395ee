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
# The program works on a copy of the sample, so opening and saving its
# catalogs never changes the repository's files.
RUN_SAMPLE="$BUILD_DIR/sample-run"
[ -d "$RUN_SAMPLE" ] || cp -r sample "$RUN_SAMPLE"
export QUILLON_SAMPLE_DIR=${QUILLON_SAMPLE_DIR:-$PWD/$RUN_SAMPLE}
export QUILLON_REGISTRY=${QUILLON_REGISTRY:-$QUILLON_SAMPLE_DIR/registry.json}
# Until a catalog has been opened, Quillon opens the host's default catalog;
# the first run shows the sample's demo catalog instead. Later runs open the
# last catalog as usual.
SETTINGS="$HOME/Documents/Halvern/Tectora/Quillon/settings"
DEMO="$QUILLON_SAMPLE_DIR/catalogs/Demo.xml"
if [ -f "$DEMO" ]; then
  demo_json=${DEMO//\\/\\\\}
  demo_json=${demo_json//\"/\\\"}
  if [ ! -f "$SETTINGS/app_setting.ini" ]; then
    mkdir -p "$SETTINGS"
    printf '{\n  "path_catalog": "%s"\n}' "$demo_json" > "$SETTINGS/app_setting.ini"
  elif grep -q '"path_catalog": ""' "$SETTINGS/app_setting.ini"; then
    demo_sed=${demo_json//\\/\\\\}
    demo_sed=${demo_sed//&/\\&}
    demo_sed=${demo_sed//|/\\|}
    sed -i "s|\"path_catalog\": \"\"|\"path_catalog\": \"$demo_sed\"|" "$SETTINGS/app_setting.ini"
  fi
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/bin/quillon" "$@"
else
  echo "run: no display found; starting under a virtual display (xvfb-run)"
  exec xvfb-run -a "$BUILD_DIR/bin/quillon" "$@"
fi
