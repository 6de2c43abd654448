#!/usr/bin/env bash
# Builds the suite and runs every test on Qt's offscreen platform: once in a
# Release build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tm_install_packages
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

tm_build "$TM_ROOT/build/release" Release
tm_build "$TM_ROOT/build/sanitize" RelWithDebInfo -DTM_SANITIZE=ON

echo "== Release tests"
(cd "$TM_ROOT/build/release" && ctest --output-on-failure -j "$jobs")

echo "== Benchmarks, each run once"
"$TM_ROOT/scripts/bench.sh" --smoke

echo "== Sanitizer tests"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$TM_ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd "$TM_ROOT/build/sanitize" && ctest --output-on-failure -j "$jobs")
