#!/usr/bin/env bash
# The work of starting, counted in instructions up to the window's first picture: a Release
# build of the window's program (build-rel/, made here when missing) runs under callgrind in a
# private Xvfb; the count stops where the simulation pages begin to be built, which is after
# the first paint. Prints the total and the parts the start-up is made of, inclusive. A count
# is the same on a loaded machine as on a quiet one, unlike the times of startup_ratio.sh.
#   bash bench/startup_instructions.sh [OUTPUT_FOLDER]
# I2CSIM names another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-$(mktemp -d)}"
mkdir -p "$out"
program="${I2CSIM:-build-rel/i2csim}"
if [ -z "${I2CSIM:-}" ]; then
  if [ ! -x build-rel/i2csim ]; then
    cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DI2CSIM_TESTS=OFF \
      -DI2CSIM_BENCHMARKS=OFF >/dev/null
  fi
  cmake --build build-rel --parallel 4 --target i2csim >/dev/null
fi
for tool in valgrind callgrind_annotate Xvfb; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/deps.sh)" >&2; exit 1; }
done
display=":$((200 + RANDOM % 200))"
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
rm -f "$out"/callgrind.*
DISPLAY="$display" valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.%p" \
  --dump-before='foprogram::TForm1::buildSimulationPages*' "$program" >/dev/null 2>"$out/valgrind.log" &
run=$!
# The first dump is written when the pages begin: everything up to the first paint.
for _ in $(seq 1 240); do
  first=""
  for dump in "$out"/callgrind.*.1; do
    [ -f "$dump" ] && first="$dump"
  done
  [ -n "$first" ] && break
  sleep 0.5
done
kill "$run" 2>/dev/null || true
wait "$run" 2>/dev/null || true
[ -n "${first:-}" ] || { echo "the window did not reach its first paint (see $out/valgrind.log)" >&2; exit 1; }
annotated="$out/inclusive.txt"
callgrind_annotate --inclusive=yes "$first" >"$annotated" 2>/dev/null
echo "instructions up to the first paint: $(grep 'PROGRAM TOTALS' "$annotated" | awk '{print $1}')"
parts=(
  'i2c::ui::interfaceFont()'
  'foprogram::TForm1::TForm1('
  'foprogram::buildPageTree('
  'foprogram::TForm1::buildMenu()'
  'foprogram::TForm1::loadStartDescriptions()'
  'QTextDocumentLayout::documentChanged('
  'QTextDocumentLayout::draw('
  'QFontDatabasePrivate::loadEngine('
  'QFontEngineFT::loadGlyph(QFontEngineFT::QGlyphSet'
  'QFontEngineMulti::ensureFallbackFamiliesQueried()'
  'FcFontMatch '
  'do_lookup_x '
)
for part in "${parts[@]}"; do
  grep -F -m1 "$part" "$annotated" | sed -E 's/^ *([0-9,]+) \([ 0-9.%]*\) +(\?\?\?:)?/\1  /; s/ \[[^]]*\]$//' |
    cut -c1-110 || true
done
echo "profile: $first"
