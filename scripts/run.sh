#!/usr/bin/env bash
# Installs what the program needs, builds the program alone and starts it from the project
# folder (arguments go to the program: a recording to open, for instance).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh program
bash scripts/build.sh program
exec ./build/i2csim "$@"
