#!/usr/bin/env bash
# Start-up against the empty window, through the shared start-up tool: a Release build of the
# window's program (build-rel/, made here when missing) and the floor, launched interleaved under
# one Xvfb, ROUNDS rounds after a warm-up (default 30). Read "Ratio to floor": painted time's
# median of per-round ratios and peak RSS; the load average is printed with it.
#   bash bench/startup_ratio.sh [ROUNDS]
# STARTUP_TOOL names the tool's folder (default ../shared/tools/startup, or ../../shared/… from
# a worktree), FLOOR the floor's
# program (default /tmp/floor-build/floor, built from the tool's floor/ when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-30}"
tool="${STARTUP_TOOL:-}"
for candidate in ../shared/tools/startup ../../shared/tools/startup; do
  [ -n "$tool" ] || { [ -x "$candidate/startup-time.sh" ] && tool="$candidate"; }
done
[ -n "$tool" ] || { echo "the shared start-up tool is not found: set STARTUP_TOOL" >&2; exit 1; }
floor="${FLOOR:-/tmp/floor-build/floor}"
if [ ! -x "$floor" ]; then
  cmake -S "$tool/floor" -B "$(dirname "$floor")" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$(dirname "$floor")" >/dev/null
fi
if [ ! -x build-rel/i2csim ]; then
  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DI2CSIM_TESTS=OFF \
    -DI2CSIM_BENCHMARKS=OFF >/dev/null
fi
cmake --build build-rel --parallel 4 --target i2csim >/dev/null
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$tool/startup-time.sh" -n "$rounds" -w 1 --label floor -c "$floor" \
  --label i2csim --cwd "$PWD" -c build-rel/i2csim 2>&1 | sed -n '/^Per program/,$p'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
