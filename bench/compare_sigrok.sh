#!/usr/bin/env bash
# Times i2csim-export decode against sigrok-cli's i2c decoder on one long VCD (40 MB unless a
# file is given), with each one's peak memory: `bash bench/compare_sigrok.sh [FILE.vcd]`.
set -euo pipefail
cd "$(dirname "$0")/.."
vcd="${1:-${TMPDIR:-/tmp}/i2csim-long.vcd}"
[ -f "$vcd" ] || python3 bench/make_long_vcd.py "$vcd" 40
measure() {
  /usr/bin/time -f "  %e s wall, %M kB peak" "$@" >/dev/null
}
echo "$(du -h "$vcd" | cut -f1) $vcd"
echo "i2csim-export decode --format json:"
measure build/i2csim-export decode "$vcd" --format json
echo "i2csim-export check --mode sm --format json (reading and the timing check only):"
measure build/i2csim-export check "$vcd" --mode sm --format json
echo "sigrok-cli -I vcd -P i2c:"
measure sigrok-cli -I vcd -i "$vcd" -P i2c:scl=SCL:sda=SDA
