#!/usr/bin/env bash
# Draws the pictures of every page (docs/*.png, docs/en-*.png) with the real window, in
# Hungarian and English, for the README, the manual and the software centres, and at a laptop's
# 1366 x 768 (docs/laptop). Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
# The capture dialog is drawn after a capture of libsigrok's demo device.
I2CSIM_EXTRA_PACKAGES=sigrok-cli bash scripts/deps.sh program
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target i2csim-screenshots
export QT_QPA_PLATFORM=offscreen
for lang in hu en; do
  ./build/i2csim-screenshots docs --lang "$lang" --recording tests/data/arbitration.vcd
  # What a 1366 x 768 laptop shows of each page without scrolling (the dialogs are as large
  # on any screen).
  mkdir -p docs/laptop
  ./build/i2csim-screenshots docs/laptop --lang "$lang" --screen 1366x768 --recording tests/data/arbitration.vcd
  rm -f docs/laptop/*capture* docs/laptop/*chart-window*
done
