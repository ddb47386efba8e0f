#!/usr/bin/env bash
# Installs the Debian packages that are missing: `program` for building and running the
# program only, `all` (the default) also for the tests, benchmarks, manual and package.
set -euo pipefail

program=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev libzip-dev libdeflate-dev nlohmann-json3-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-wine fonts-dejavu-core fonts-dejavu-extra
)
checks=(libgtest-dev libbenchmark-dev python3 python3-jsonschema sigrok-cli lintian file gtkwave xvfb xauth poppler-utils openbox x11-utils valgrind
        desktop-file-utils appstream shared-mime-info)

packages=("${program[@]}")
if [ "${1:-all}" != "program" ]; then
  packages+=("${checks[@]}")
fi
if [ "${I2CSIM_EXTRA_PACKAGES:-}" != "" ]; then
  read -r -a extra <<<"$I2CSIM_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
