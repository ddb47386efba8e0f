#!/usr/bin/env bash
# The CPU a whole `i2csim-export decode --format json` takes, figures that the machine's load
# bends little: per file the median task-clock (ms, every thread, perf stat) of ROUNDS runs and,
# with --instructions, the instructions counted by callgrind (every thread; slow). The output is
# thrown away. Compare two builds with I2CSIM_EXPORT.
#   bash bench/decode_cpu.sh [-n ROUNDS] [--instructions] [--scl NAME --sda NAME] FILE...
# The bench's recordings (bench/make_bench_recordings.sh) have SCL on channel 0 and SDA on 1:
#   bash bench/decode_cpu.sh --instructions --scl 0 --sda 1 /tmp/rec/*.sr /tmp/rec/*.vcd
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=7
instructions=false
scl=SCL
sda=SDA
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --instructions) instructions=true; shift ;;
    --scl) scl="$2"; shift 2 ;;
    --sda) sda="$2"; shift 2 ;;
    *) files+=("$1"); shift ;;
  esac
done
program="${I2CSIM_EXPORT:-build/i2csim-export}"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for file in "${files[@]}"; do
  command=("$program" decode "$file" --scl "$scl" --sda "$sda" --format json)
  clocks=()
  for ((i = 0; i < rounds; i++)); do
    clocks+=("$(perf stat -x, -e task-clock "${command[@]}" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }')")
  done
  line="$file: task-clock $(printf '%s\n' "${clocks[@]}" | median) ms (median of $rounds)"
  if $instructions; then
    log="$(mktemp)"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "${command[@]}" >/dev/null 2>"$log"
    line+=", $(awk '/Collected :/ { printf "%.0f", $4 / 1e6 }' "$log") M instructions"
    rm -f "$log"
  fi
  echo "$line"
done
