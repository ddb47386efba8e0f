#!/usr/bin/env bash
# Makes the bench's recordings in DIR (default $TMPDIR/i2csim-bench): for each shape of
# make_bench_recordings.py, raw samples (8 channels, 24 MHz) turned by sigrok-cli into its session
# file and that session into its VCD: eeprom.vcd eeprom.sr sensor.vcd sensor.sr dense.vcd dense.sr.
#   bash bench/make_bench_recordings.sh [DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="${1:-${TMPDIR:-/tmp}/i2csim-bench}"
mkdir -p "$dir"
declare -A seconds=([eeprom]=1.5 [sensor]=1.5 [dense]=0.3)
for shape in eeprom sensor dense; do
  [ -f "$dir/$shape.vcd" ] && [ -f "$dir/$shape.sr" ] && continue
  python3 "$here/make_bench_recordings.py" "$shape" "$dir/$shape.bin" "${seconds[$shape]}"
  # The session first, then its VCD from the session, as sigrok-cli converts a saved capture.
  sigrok-cli -I binary:numchannels=8:samplerate=24000000 -i "$dir/$shape.bin" \
    -O srzip -o "$dir/$shape.sr" >/dev/null
  sigrok-cli -i "$dir/$shape.sr" -O vcd -o "$dir/$shape.vcd" >/dev/null
  rm "$dir/$shape.bin"
done
ls -l "$dir"
