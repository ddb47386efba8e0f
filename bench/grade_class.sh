#!/usr/bin/env bash
# Times a class's worth of short recordings (made by the transaction simulation) through one
# process against one process a file: `bash bench/grade_class.sh [BUILD]`.
#   - 100 recordings graded by `grade` in one call, and the same decoded one process a file;
#   - 85 recordings decoded by `decode` in one call, and by sigrok-cli's i2c decoder run once a
#     file (where sigrok-cli is installed).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
export_program="$build/i2csim-export"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

for i in $(seq 0 99); do
  "$export_program" transaction --master-address 0x50 --slave-address 0x50 --mode both \
    --master-length 2 --master-data "0x10,$((i % 256))" --master-read $((1 + i % 3)) \
    --slave-length 3 --slave-data 1,2,3 --real-timing --rate $((i % 5 == 4 ? 400000 : 100000)) \
    --format vcd --output "$folder/student$i.vcd"
done
cat > "$folder/assignment.json" <<'JSON'
{"title": "Visszaolvasás", "mode": "sm", "rate": {"bps": 100000, "tolerance": 0.05},
 "expect": [{"transfer": {"address": "0x50", "rw": "W", "bytes": ["0x10", "*"], "then": "sr"}},
            {"transfer": {"address": "0x50", "rw": "R", "count": 3}}]}
JSON
files=("$folder"/student*.vcd)
seconds() { # the wall time of a command, in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}
each() { # the command once a file
  local f
  for f in "${files[@]:0:$count}"; do "$@" "$f" >/dev/null 2>&1 || true; done
}
count=100
graded=$(seconds "$export_program" grade --assignment "$folder/assignment.json" "${files[@]}")
decoded_each=$(seconds each "$export_program" decode)
printf '100 recordings graded in one call:       %6.3f s\n' "$graded"
printf '100 recordings decoded one process each: %6.3f s\n' "$decoded_each"

count=85
decoded=$(seconds "$export_program" decode "${files[@]:0:85}" --format json)
printf '85 recordings decoded in one call:       %6.3f s\n' "$decoded"
if command -v sigrok-cli >/dev/null; then
  sigrok_each() { sigrok-cli -I vcd -i "$1" -P i2c:scl=SCL:sda=SDA; }
  sigrok=$(seconds each sigrok_each)
  printf '85 recordings, sigrok-cli once a file:   %6.3f s  (%.1f× the one call)\n' "$sigrok" \
    "$(echo "$sigrok / $decoded" | bc -l)"
fi
