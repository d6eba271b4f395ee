#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer into ./build-asan (or $BUILD_DIR), then runs
# every test under them. Any sanitizer report fails the test that made it:
# UBSan stops at the first error, ASan at exit on a leak. The only leaks let
# through are those of Qt's platform plugins and of the system libraries they
# load, listed in tests/sanitizers/lsan.supp.
#
#   scripts/sanitize.sh [ctest arguments...]   e.g. -R catalog_
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-asan}
FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DQUILLON_TEST_TIMEOUT=3600 >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-4}"

export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
# Full allocation stacks make every allocation slow: test functions get 30
# minutes, each test an hour (QUILLON_TEST_TIMEOUT above).
export QTEST_FUNCTION_TIMEOUT=1800000
cd "$BUILD_DIR"
ctest --output-on-failure -j "${JOBS:-4}" "$@"
