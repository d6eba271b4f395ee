#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one or all of them.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# SECONDS (default 60) is each target's run time; without TARGET every
# fuzz_*.cpp of this folder runs, one after the other. Each target keeps its
# corpus in fuzz/corpus/<target>/ (seeded from the repository's files of its
# format) and leaves what it finds (crash-*, leak-*, timeout-*, oom-*) in
# fuzz/findings/<target>/. Set BUILD_DIR to build elsewhere than build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
BUILD_DIR=${BUILD_DIR:-build-fuzz}
if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for source in fuzz/fuzz_*.cpp; do
    TARGETS+=("$(basename "$source" .cpp)")
  done
fi

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-4}" --target "${TARGETS[@]}"

export QT_QPA_PLATFORM=offscreen
export QUILLON_SAMPLE_DIR=${QUILLON_SAMPLE_DIR:-$PWD/sample}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0}
# First inputs: files of the repository in each target's format.
seed_files() {
  case "$1" in
    fuzz_catalog_reader) ls tests/fixtures/catalog/*.xml | grep -v _display ;;
    fuzz_display_reader) ls tests/fixtures/catalog/*_display.xml ;;
    fuzz_settings) echo tests/fixtures/foundation/help_setting.ini ;;
    fuzz_path_file) find sample -name '*_path.ini' ;;
    fuzz_registry) echo sample/registry.json ;;
    fuzz_attribute_definitions) find sample tests/fixtures/host/attributes -name '*.xml' -size -64k ;;
  esac
}
seed_texts() {
  case "$1" in
    fuzz_lock_file) printf '%s\n' '["PC-1 -- marie", "PC-2 -- paul"]' ;;
  esac
}

status=0
for target in "${TARGETS[@]}"; do
  corpus=fuzz/corpus/$target
  findings=fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  seeds="$BUILD_DIR/fuzz/seeds/$target"
  rm -rf "$seeds" && mkdir -p "$seeds"
  n=0
  for file in $(seed_files "$target"); do
    n=$((n + 1)); cp "$file" "$seeds/seed$n"
  done
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    n=$((n + 1)); printf '%s' "$line" > "$seeds/seed$n"
  done < <(seed_texts "$target")
  echo "== $target: $SECONDS_EACH s"
  # stdout carries the program's log lines: closed (-close_fd_mask=1).
  if ! "$BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_EACH" -close_fd_mask=1 -rss_limit_mb=4096 \
      -timeout=25 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds"; then
    status=1
  fi
done
exit $status
