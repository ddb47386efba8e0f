#!/usr/bin/env bash
# Reads a sigrok session whose SCL is an analog channel (float32) with the command line, and
# reports each run's wall time and peak memory, for two sizes (million samples) so that the time
# is seen to grow with the size and the memory not:
#   bash bench/analog_session.sh [MSAMPLES MSAMPLES]   (default 10 and 100)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10 100)
measure() {
  /usr/bin/time -f "  %e s wall, %M kB peak" "$@" >/dev/null
}
for m in "${sizes[@]}"; do
  sr="${TMPDIR:-/tmp}/i2csim-analog-$m.sr"
  [ -f "$sr" ] || python3 bench/make_analog_session.py "$sr" "$((m * 1000000))"
  echo "$(du -h "$sr" | cut -f1) $sr, $m million samples of an analog SCL and a logic SDA"
  echo "check --mode sm (VDD from the recording):"
  measure build/i2csim-export check "$sr" --mode sm --format json
  echo "check --mode sm --vdd 3.3:"
  measure build/i2csim-export check "$sr" --mode sm --vdd 3.3 --format json
  echo "decode --format json:"
  measure build/i2csim-export decode "$sr" --format json
done
