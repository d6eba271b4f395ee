#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them, each with
# a corpus folder of its own under fuzz/corpus/<target>/ (kept between runs)
# and what it finds under fuzz/findings/<target>/.
#
#   fuzz/run.sh TARGET SECONDS   run one target (e.g. fuzz_xlsx) for SECONDS
#   fuzz/run.sh all SECONDS      run every target for SECONDS each
#   fuzz/run.sh list             the targets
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
cmake --build "$build" -j4 --target $chosen

status=0
for target in $chosen; do
  corpus="$here/corpus/$target"
  findings="$here/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds}s"
  QT_QPA_PLATFORM=offscreen QUILLON_FUZZ_SEEDS="$corpus" "$build/fuzz/$target" "$corpus" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
    -artifact_prefix="$findings/" -print_final_stats=1 || status=1
done
exit $status
