#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, each benchmark in a process
# of its own, so that a first pass is measured in a fresh process and the
# peak memory printed behind it (peakRssMB) is that benchmark's alone.
# Extra arguments go to every benchmark run (e.g. --benchmark_repetitions=5);
# VORNIK_BENCH_FILTER (a regular expression) picks benchmarks by name.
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

# A benchmark name as a filter that matches it alone.
exact_filter() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
}

while read -r bench; do
  [ -n "$bench" ] || continue
  echo "== $bench"
  program="$build/bench/$bench"
  while read -r name; do
    [ -n "$name" ] || continue
    if [ -n "${VORNIK_BENCH_FILTER:-}" ] && ! [[ "$name" =~ $VORNIK_BENCH_FILTER ]]; then continue; fi
    rss_file="$(mktemp)"
    /usr/bin/time -f "%M" -o "$rss_file" "$program" --benchmark_filter="$(exact_filter "$name")" "$@" |
      grep -v '^\(Run on\|CPU Caches\|  L[123]\|Load Average\|-----\|Benchmark \)' || true
    echo "   peakRssMB=$(( $(tail -n 1 "$rss_file") / 1024 ))"
    rm -f "$rss_file"
  done < <("$program" --benchmark_list_tests=true)
done < "$build/bench-list.txt"
