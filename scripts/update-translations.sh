#!/usr/bin/env bash
# Refreshes the translation sources resources/translations/<code>.ts from the
# texts of src/ (French source texts). The build turns each .ts file into
# bin/translation/<code>.qm with lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-lupdate}
mkdir -p resources/translations
for ts in resources/translations/*.ts; do
  [ -e "$ts" ] || continue
  code=$(basename "$ts" .ts)
  "$LUPDATE" -silent -locations none -no-obsolete -source-language fr -target-language "$code" \
    -extensions cpp,h,ui src -ts "$ts"
done
