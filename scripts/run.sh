#!/usr/bin/env bash
# Builds vornik in Release and starts it; arguments are files to open.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

build="$root/build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target vornik
exec "$build/src/app/vornik" "$@"
