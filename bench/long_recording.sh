#!/usr/bin/env bash
# Decodes and checks recordings longer than the window holds (beyond 10 million changes a line)
# with the command line, and reports each run's wall time and peak memory, for two sizes (MB) so
# that the time is seen to grow with the size and the memory not:
#   bash bench/long_recording.sh [MB MB]   (default 300 and 1200)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(300 1200)
measure() {
  /usr/bin/time -f "  %e s wall, %M kB peak" "$@" >/dev/null
}
for mb in "${sizes[@]}"; do
  vcd="${TMPDIR:-/tmp}/i2csim-long-$mb.vcd"
  [ -f "$vcd" ] || python3 bench/make_long_vcd.py "$vcd" "$mb"
  echo "$(du -h "$vcd" | cut -f1) $vcd, $(grep -c '!$' "$vcd") SCL changes"
  echo "decode --format json:"
  measure build/i2csim-export decode "$vcd" --format json
  echo "decode --format csv:"
  measure build/i2csim-export decode "$vcd" --format csv
  echo "check --mode sm:"
  measure build/i2csim-export check "$vcd" --mode sm --format json
done
