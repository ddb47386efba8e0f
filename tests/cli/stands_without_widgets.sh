#!/usr/bin/env bash
# The command line stands on the core and the shared export library: it includes no header of
# the window's pages or toolkit, and its program loads no widget library.
set -euo pipefail
sources=$1
program=$2
if grep -rnE '#include "([a-z_]+/ui/|foprogram/)' "$sources/src/cli"; then
  echo "the command line includes a header of the window (above)" >&2
  exit 1
fi
needed=$(readelf -d "$program" | grep NEEDED)
if grep -E 'Qt6(Widgets|PrintSupport)' <<<"$needed"; then
  echo "i2csim-export loads a widget library (above)" >&2
  exit 1
fi
grep -q 'Qt6Core' <<<"$needed" || { echo "no libraries listed for $program" >&2; exit 1; }
