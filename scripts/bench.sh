#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, each benchmark in a process
# of its own, so that a first pass is measured in a fresh process and the
# peak memory printed behind it (peakRssMB) is that benchmark's alone.
# Extra arguments go to every benchmark run (e.g. --benchmark_repetitions=5);
# VORNIK_BENCH_FILTER (a regular expression) picks benchmarks by name. Last,
# the monkey test of the real program plays ten minutes under the sanitizers.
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

# The monkey test of the real program (tests/app/vornik_monkey_test.cpp)
# plays ten minutes here instead of the test command's few, under the
# sanitizers: the program and its test program from the test command's
# build, of which only they are built here. VORNIK_MONKEY_SECONDS and
# VORNIK_MONKEY_SEED set its time and its seed; a filter leaves it out
# unless it matches its name.
monkey_test="VornikMonkey"
if [ -z "${VORNIK_BENCH_FILTER:-}" ] || [[ "$monkey_test" =~ $VORNIK_BENCH_FILTER ]]; then
  . scripts/test_env.sh
  test_build="${VORNIK_TEST_BUILD_DIR:-$root/build/clang-test}"
  configure_sanitizer_build "$test_build"
  cmake --build "$test_build" --target vornik app_display_tests
  echo "== $monkey_test"
  VORNIK_MONKEY_SECONDS="${VORNIK_MONKEY_SECONDS:-600}" xvfb-run -a -s "$VORNIK_XVFB_SERVER_ARGS" \
    ctest --test-dir "$test_build" -R "^$monkey_test\\." --output-on-failure
fi
