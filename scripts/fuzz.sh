#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang and runs it for the given seconds (default 600)
# on a copy of the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
I2CSIM_EXTRA_PACKAGES="clang" bash scripts/deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DI2CSIM_FUZZ=ON >/dev/null
cmake --build build-fuzz
work=$(mktemp -d)
cp fuzz/corpus/* "$work/"
./build-fuzz/fuzz/rtf_fuzz -max_total_time="${1:-600}" -max_len=65536 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work"
