#!/usr/bin/env bash
# Times i2csim-export decode --format json against sigrok-cli's i2c decoder on the same
# recordings, whole processes, run interleaved (one of each per round, after a warm-up round), and
# prints each one's median wall time, the median of the per-round ratios and each one's peak
# memory. With no file, the long 40 MB VCD of make_long_vcd.py.
#   bash bench/compare_sigrok.sh [-n ROUNDS] [--scl NAME --sda NAME] [FILE.vcd|FILE.sr|FILE.csv ...]
# The bench's own recordings (sigrok-cli's VCD and session, 8 channels at 24 MHz, SCL on
# channel 0 and SDA on 1) are made by bench/make_bench_recordings.sh:
#   bash bench/make_bench_recordings.sh /tmp/rec
#   bash bench/compare_sigrok.sh --scl 0 --sda 1 /tmp/rec/*.vcd /tmp/rec/*.sr
# sigrok-cli reads a VCD at its timescale: sigrok's own VCD of a 24 MHz capture is written in
# 100 ps units, which sigrok-cli expands to 10 GHz samples (minutes for a second's capture).
# --vcd-options hands it its input options, e.g. downsample=416 (about 24 MHz again: the same
# 376 051 annotations as from the session):
#   bash bench/compare_sigrok.sh --scl 0 --sda 1 --vcd-options downsample=416 /tmp/rec/*.vcd
# I2CSIM_EXPORT names the program (default build/i2csim-export).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=11
scl=SCL
sda=SDA
vcd_options=
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --scl) scl="$2"; shift 2 ;;
    --sda) sda="$2"; shift 2 ;;
    --vcd-options) vcd_options=":$2"; shift 2 ;;
    *) files+=("$1"); shift ;;
  esac
done
if [ ${#files[@]} -eq 0 ]; then
  files=("${TMPDIR:-/tmp}/i2csim-long.vcd")
  [ -f "${files[0]}" ] || python3 bench/make_long_vcd.py "${files[0]}" 40
fi
program="${I2CSIM_EXPORT:-build/i2csim-export}"
timing="$(mktemp)"
trap 'rm -f "$timing"' EXIT

# Runs one command with its output thrown away; prints its wall time in seconds (to the
# microsecond: /usr/bin/time counts hundredths) and its peak memory in kB.
run() {
  local start="$EPOCHREALTIME"
  /usr/bin/time -o "$timing" -f "%M" "$@" >/dev/null 2>&1 || {
    echo "failed: $*" >&2
    exit 1
  }
  local end="$EPOCHREALTIME"
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }') $(cat "$timing")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for file in "${files[@]}"; do
  input=()
  case "$file" in
    *.vcd) input=(-I "vcd$vcd_options") ;;
    *.csv) input=(-I csv) ;;
  esac
  ours=("$program" decode "$file" --scl "$scl" --sda "$sda" --format json)
  theirs=(sigrok-cli "${input[@]}" -i "$file" -P "i2c:scl=$scl:sda=$sda" -A i2c)
  run "${ours[@]}" >/dev/null
  run "${theirs[@]}" >/dev/null
  ours_s=() theirs_s=() ratios=() ours_kb=0 theirs_kb=0
  for ((i = 0; i < rounds; i++)); do
    read -r a a_kb < <(run "${ours[@]}")
    read -r b b_kb < <(run "${theirs[@]}")
    ours_s+=("$a") theirs_s+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { print (a > 0 ? b / a : 0) }')")
    ours_kb=$((a_kb > ours_kb ? a_kb : ours_kb))
    theirs_kb=$((b_kb > theirs_kb ? b_kb : theirs_kb))
  done
  printf '%s (%s), %d rounds, load %s\n' "$file" "$(du -h "$file" | cut -f1)" "$rounds" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  printf '  i2csim-export decode --format json: %s s median, %s kB peak\n' \
    "$(printf '%s\n' "${ours_s[@]}" | median)" "$ours_kb"
  printf '  sigrok-cli -P i2c -A i2c:           %s s median, %s kB peak\n' \
    "$(printf '%s\n' "${theirs_s[@]}" | median)" "$theirs_kb"
  printf '  ratio (median of per-round ratios): %.1fx\n' "$(printf '%s\n' "${ratios[@]}" | median)"
done
