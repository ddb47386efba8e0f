#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it for the given seconds (default 600) on a copy of
# its seed corpus: `bash scripts/fuzz.sh 600 rtf` (the description reader, the default) or
# `bash scripts/fuzz.sh 600 vcd|csv|sr|srzip` (a recording reader with the decoder and the
# timing checker; srzip zips the fuzzer's bytes as a session's metadata and samples itself), or
# `live` (the bytes as a capture's output arriving in pieces, on the VCD seeds), `detect` (any
# format, told apart by its contents) or `stream` (the streamed reading in parts of any size
# against the whole reading), both on the VCD, CSV and session seeds, or `voltagecsv` (a CSV
# of voltages, a scope's or a waveform export's), or `binexport` (the bytes as the two channels'
# files of a binary export, in a folder), or `parts` (a part's
# description, with the device layer and the simulated Slave behind it), or `assignment` (an
# assignment, matched against traffic made of its bytes).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${2:-rtf}"
case "$target" in
  rtf) corpus=fuzz/corpus ;;
  vcd|csv|voltagecsv|sr|srzip|binexport|parts|assignment) corpus=fuzz/corpus-$target ;;
  live) corpus=fuzz/corpus-vcd ;;
  detect|stream) corpus="fuzz/corpus-vcd fuzz/corpus-csv fuzz/corpus-sr" ;;
  *) echo "fuzz.sh: the target is rtf, vcd, csv, voltagecsv, sr, srzip, binexport, live, detect, stream, parts or assignment, not \"$target\"" >&2; exit 2 ;;
esac
I2CSIM_EXTRA_PACKAGES="clang libzip-dev" bash scripts/deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DI2CSIM_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seeds in $corpus; do cp "$seeds"/* "$work/"; done
"./build-fuzz/fuzz/${target}_fuzz" -max_total_time="${1:-600}" -max_len=65536 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work"
