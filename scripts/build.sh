#!/usr/bin/env bash
# Configures and builds into ./build (warnings are errors): everything, or with
# `program` only the program and its command-line companion, without tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=ON
if [ "${1:-all}" = "program" ]; then
  # Tests and benchmarks stay as the last full build configured them; only the two programs
  # are built, so their packages need not be there.
  checks=$(grep -s '^I2CSIM_TESTS:BOOL=ON' build/CMakeCache.txt >/dev/null && echo ON || echo OFF)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DI2CSIM_WERROR="$werror" \
    -DI2CSIM_TESTS="$checks" -DI2CSIM_BENCHMARKS="$checks" >/dev/null
  cmake --build build --parallel "$(nproc)" --target i2csim i2csim-export
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DI2CSIM_WERROR="$werror" \
    -DI2CSIM_TESTS=ON -DI2CSIM_BENCHMARKS=ON >/dev/null
  cmake --build build --parallel "$(nproc)"
fi
