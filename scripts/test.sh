#!/bin/sh
# Installs what is missing, builds, and runs every test through CTest. Tests
# that open windows get virtual displays of their own; no display is needed.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
