#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, printing their figures.
# Extra arguments go to every benchmark program (e.g. --benchmark_filter=...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

build="$root/build/bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIK_BUILD_BENCH=ON
cmake --build "$build"

if [ -z "${VORNIK_TEST_DATA:-}" ] && [ -d "$root/../shared" ]; then
  export VORNIK_TEST_DATA="$(cd "$root/../shared" && pwd)"
fi

while read -r bench; do
  [ -n "$bench" ] || continue
  echo "== $bench"
  "$build/bench/$bench" "$@"
done < "$build/bench-list.txt"
