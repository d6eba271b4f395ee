#!/usr/bin/env bash
# Refreshes the translation sources resources/translations/<code>.ts from the
# texts of src/ (French source texts), for each interface language but French;
# a missing .ts file is created. The build turns each .ts file into
# bin/translation/<code>.qm with lrelease.
#
# French is the source language: fr.ts is kept empty on purpose and is not
# refreshed. The program loads translation/fr.qm when French is chosen (and
# en.qm when a language's file is missing), so an empty fr.qm keeps the French
# source texts.
#
# Texts that left the sources stay in the files, marked vanished or obsolete,
# so that scripts/check-translations.py reports them and their translations can
# be looked at (a text may only have been reworded). Once they are reviewed,
#   scripts/update-translations.sh --drop-obsolete
# removes them.
#
# Usage: scripts/update-translations.sh [--drop-obsolete] [code ...]
# LUPDATE names the lupdate program (default: lupdate of Qt 5).
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=${LUPDATE:-lupdate}
LANGUAGES="cs de en es hr it ro ru sk sl"

obsolete=()
codes=()
for arg in "$@"; do
  case "$arg" in
    --drop-obsolete) obsolete=(-no-obsolete) ;;
    -*) echo "unknown option: $arg" >&2; exit 2 ;;
    *) codes+=("$arg") ;;
  esac
done
[ ${#codes[@]} -gt 0 ] || read -r -a codes <<<"$LANGUAGES"

mkdir -p resources/translations
for code in "${codes[@]}"; do
  case " $LANGUAGES " in
    *" $code "*) ;;
    *) echo "not a translated language: $code (French is the source language)" >&2; exit 2 ;;
  esac
  # The same options as the check in scripts/check-translations.py.
  "$LUPDATE" -silent -locations none "${obsolete[@]}" -source-language fr -target-language "$code" \
    -extensions cpp,h,ui -I src src -ts "resources/translations/$code.ts"
done
