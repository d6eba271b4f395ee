#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them, each with
# a corpus folder of its own under fuzz/corpus/<target>/ (kept between runs,
# seeded from the repository's files of its format and fuzz/seeds/) and what
# it finds (crash-*, leak-*, timeout-*, oom-*) under fuzz/findings/<target>/.
# The XML readers' targets use the dictionary fuzz/xml.dict.
#
#   fuzz/run.sh TARGET SECONDS   run one target (e.g. fuzz_xlsx) for SECONDS
#   fuzz/run.sh all SECONDS      run every target for SECONDS each
#   fuzz/run.sh list             the targets
# Set QUILLON_FUZZ_BUILD to build elsewhere than build-fuzz, JOBS for the build.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${QUILLON_FUZZ_BUILD:-$root/build-fuzz}"

targets() {
  for source in "$here"/fuzz_*.cpp; do basename "$source" .cpp; done
}

if [ "${1:-}" = "list" ]; then
  targets
  exit 0
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 TARGET|all SECONDS | $0 list" >&2
  exit 2
fi
which="$1"
seconds="$2"

if ! command -v clang++ >/dev/null; then
  echo "clang is missing: bash scripts/install-deps.sh --fuzz" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_FUZZ=ON
fi
if [ "$which" = "all" ]; then
  chosen=$(targets)
else
  chosen="$which"
fi
# shellcheck disable=SC2086
cmake --build "$build" -j "${JOBS:-4}" --target $chosen

cd "$root"
export QT_QPA_PLATFORM=offscreen
export QUILLON_SAMPLE_DIR=${QUILLON_SAMPLE_DIR:-$root/sample}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}

# First inputs: files of the repository in each target's format (targets that
# build their own first inputs do so from QUILLON_FUZZ_SEEDS).
seed_files() {
  case "$1" in
    fuzz_catalog_reader) ls tests/fixtures/catalog/*.xml | grep -v _display; echo fuzz/seeds/catalog_dtd.xml ;;
    fuzz_display_reader) ls tests/fixtures/catalog/*_display.xml; echo fuzz/seeds/display_dtd.xml ;;
    fuzz_settings) echo tests/fixtures/foundation/help_setting.ini ;;
    fuzz_path_file) find sample -name '*_path.ini' ;;
    fuzz_registry) echo sample/registry.json ;;
    fuzz_attribute_definitions)
      find sample tests/fixtures/host/attributes -name '*.xml' -size -64k; echo fuzz/seeds/definitions_dtd.xml ;;
    fuzz_vob_file) find sample -iname 'vob_*' ;;
  esac
}
seed_texts() {
  case "$1" in
    fuzz_lock_file) printf '%s\n' '["PC-1 -- marie", "PC-2 -- paul"]' ;;
  esac
}

# The XML readers' targets get the dictionary of XML's words and the program's tags.
dictionary() {
  case "$1" in
    fuzz_catalog_reader|fuzz_display_reader|fuzz_attribute_definitions|fuzz_extern|fuzz_favorites|fuzz_xpwe|\
    fuzz_teamsystem|fuzz_veltris|fuzz_xlsx|fuzz_xlsx_parts|fuzz_convert_excel|fuzz_detect|fuzz_xml_leave_out)
      echo "-dict=$here/xml.dict" ;;
  esac
}

status=0
for target in $chosen; do
  corpus="$here/corpus/$target"
  findings="$here/findings/$target"
  seeds="$build/fuzz/seeds/$target"
  mkdir -p "$corpus" "$findings"
  rm -rf "$seeds" && mkdir -p "$seeds"
  n=0
  # One name a line: the sample's folder names hold blanks.
  while IFS= read -r file; do
    [ -n "$file" ] || continue
    n=$((n + 1)); cp "$file" "$seeds/seed$n"
  done < <(seed_files "$target")
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    n=$((n + 1)); printf '%s' "$line" > "$seeds/seed$n"
  done < <(seed_texts "$target")
  echo "== $target for ${seconds}s"
  # stdout carries the program's log lines: closed (-close_fd_mask=1).
  # shellcheck disable=SC2046
  QUILLON_FUZZ_SEEDS="$corpus" "$build/fuzz/$target" "$corpus" "$seeds" $(dictionary "$target") \
    -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -max_len=262144 -close_fd_mask=1 \
    -artifact_prefix="$findings/" -print_final_stats=1 || status=1
done
exit $status
