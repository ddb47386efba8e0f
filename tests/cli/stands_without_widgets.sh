#!/usr/bin/env bash
# The command line stands on the core and the shared export library: it includes no header of
# the window's pages or toolkit, and its program loads Qt Core alone (pictures are drawn by its
# companion, which loads Qt Gui but no widget library either).
set -euo pipefail
sources=$1
program=$2
pictures=$3
if grep -rnE '#include "([a-z_]+/ui/|foprogram/)' "$sources/src/cli"; then
  echo "the command line includes a header of the window (above)" >&2
  exit 1
fi
needed=$(readelf -d "$program" | grep NEEDED)
if grep -E 'Qt6(Widgets|PrintSupport|Gui|Svg)' <<<"$needed"; then
  echo "i2csim-export loads more of Qt than its Core (above)" >&2
  exit 1
fi
grep -q 'Qt6Core' <<<"$needed" || { echo "no libraries listed for $program" >&2; exit 1; }
needed=$(readelf -d "$pictures" | grep NEEDED)
if grep -E 'Qt6(Widgets|PrintSupport)' <<<"$needed"; then
  echo "i2csim-export-pictures loads a widget library (above)" >&2
  exit 1
fi
grep -q 'Qt6Gui' <<<"$needed" || { echo "i2csim-export-pictures does not draw with Qt Gui" >&2; exit 1; }
