#!/usr/bin/env bash
# Builds everything once more with clang, warnings as errors, into ./build-clang: a second
# compiler's warnings caught before they reach a user who builds with it. Runs no test.
set -euo pipefail
cd "$(dirname "$0")/.."
I2CSIM_EXTRA_PACKAGES=clang bash scripts/deps.sh
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DI2CSIM_WERROR=ON \
  -DI2CSIM_TESTS=ON -DI2CSIM_BENCHMARKS=ON >/dev/null
cmake --build build-clang --parallel "$(nproc)"
