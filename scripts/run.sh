#!/usr/bin/env bash
# Installs what is missing, builds and starts the program from the project folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec ./build/i2csim
