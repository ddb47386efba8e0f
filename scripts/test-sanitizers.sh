#!/usr/bin/env bash
# Builds the program and the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (the "sanitize" preset) and runs the suite; any report fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
werror=ON
cmake --preset sanitize -DI2CSIM_WERROR="$werror" >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --output-on-failure --parallel "$(nproc)"
