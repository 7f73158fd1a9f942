#!/usr/bin/env bash
# Builds every test and every fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests through CTest inside a virtual
# X server (Mesa software OpenGL); beside them, the whole-library checks
# without sanitizers, the tests that start threads again under
# ThreadSanitizer, and the fuzz targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# The wall time of each stage, listed at the end, so that a run shows where
# its time went.
stage_times=()
stage_began=$SECONDS
stage_done() {
  stage_times+=("$(printf '%5d s  %s' $((SECONDS - stage_began)) "$1")")
  stage_began=$SECONDS
}

bash scripts/install-deps.sh

# Each folder of src/ includes only the folders its row of the table allows.
python3 scripts/check_includes.py
stage_done "dependencies and include check"

# One build serves the tests and the fuzz targets: the libraries carry the
# fuzzer's coverage instrumentation as well as the sanitizers, and only the
# fuzz programs link libFuzzer's driver. Its configuration and the tests'
# environment (the test data, the sanitizers' options, the display) are
# shared with the benchmark run's monkey test.
. scripts/test_env.sh
build="${VORNIK_TEST_BUILD_DIR:-$root/build/clang-test}"
configure_sanitizer_build "$build"
cmake --build "$build"
stage_done "sanitizer build"

# Two more builds, each followed by its tests, and then the fuzz targets run
# at the lowest priority beside the tests below, on the processor time that
# the tests waiting for a program or an X server leave, one after the other,
# in a process group of their own, so that the script's end, early on a failed
# test, takes them with it:
# - The whole-library checks (CTest label "data") check the data, not the
#   memory: the build above runs them on a sample, and a build without
#   sanitizers, of just their programs and the libraries they link, runs
#   them on every file, in a twentieth of the time.
# - The tests that start threads (CTest labels "threads" and "data") run again under
#   ThreadSanitizer; a race report fails. Only their programs and the
#   libraries they link are built, with clang as well: it builds them in
#   little more than half the processor time GCC takes.
# - The fuzz targets of the build above (scripts/fuzz.sh), each for a fixed
#   amount of processor time, so that what they leave undone when the tests
#   end they do then.
data_build="${VORNIK_DATA_BUILD_DIR:-$root/build/data}"
tsan_build="${VORNIK_TSAN_BUILD_DIR:-$root/build/tsan}"
later_log="$build-later-builds.log"
# configure DIR FLAGS [CMAKE ARGS...]. The ThreadSanitizer build keeps line
# tables only, as the sanitizer builds do (full debug information was a fifth
# of its compile time), for the file and line of its reports. The build
# without sanitizers writes no reports: without line tables and at -O1 it
# compiles in three quarters of the processor time it took at -O2 with them,
# and its checks take no longer.
# A session of its own is also a scheduling group of its own where the kernel
# groups processes by session (autogroup): there nice ranks only the
# processes inside the group, and the group as a whole got as much processor
# time as all the tests together. The group's own nice value puts it below
# them.
setsid bash -c 'echo 19 2>/dev/null >/proc/self/autogroup || true
  configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="$2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$2 -DNDEBUG" \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORNIK_BUILD_TESTS=ON "${@:3}"
  }
  on_display() { xvfb-run -a -s "$VORNIK_XVFB_SERVER_ARGS" "$@"; }
  configure "$1" "-O1 -g0" && nice -n 19 cmake --build "$1" --target vornik_data_tests &&
  echo "Whole-library checks without sanitizers:" &&
  on_display nice -n 19 ctest --test-dir "$1" -L data --output-on-failure -j "$(nproc)" &&
  configure "$2" "-O2 -g1" -DVORNIK_TSAN=ON && nice -n 19 cmake --build "$2" --target vornik_threaded_tests &&
  echo "Tests under ThreadSanitizer:" &&
  TSAN_OPTIONS="halt_on_error=1 suppressions=$3" \
    on_display nice -n 19 ctest --test-dir "$2" -L "^(threads|data)$" --output-on-failure -j "$(nproc)" &&
  echo "Fuzzing:" && nice -n 19 bash "$4/scripts/fuzz.sh" "$5"' \
  later-checks "$data_build" "$tsan_build" "$root/tests/support/tsan.supp" "$root" "$build" >"$later_log" 2>&1 &
later_pid=$!
trap 'kill -- -"$later_pid" 2>/dev/null || true' EXIT

# The processors as CTest's resource "cpu", with as many slots a processor as
# a computing test takes (VORNIK_CPU_SLOTS in tests/CMakeLists.txt): the
# computing tests run one per processor, and the tests that wait part of the
# time take fewer slots, so that they run beside them.
cpu_slots_each=4
cpu_slots=$(( $(nproc) * cpu_slots_each ))
resources="$build/cpu-resources.json"
cat >"$resources" <<JSON
{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "all", "slots": $cpu_slots}]}]}
JSON
run_tests() {
  xvfb-run -a -s "$VORNIK_XVFB_SERVER_ARGS" \
    ctest --test-dir "$build" --output-on-failure --resource-spec-file "$resources" -j "$cpu_slots" "$@"
}
# LeakSanitizer's own tracer can crash at exit while a thread of the desktop
# libraries ends ("LeakSanitizer has encountered a fatal error"), after every
# check of the test passed. Such tests run once more; when they crash that
# way again with every check passed, they count as passed without their leak
# check, and the script says so. Any other failure stands.
only_tracer_crashes() {
  local log="$build/Testing/Temporary/LastTest.log"
  local failed tracer_crashes
  failed=$(grep -c . "$build/Testing/Temporary/LastTestsFailed.log" || true)
  tracer_crashes=$(grep -c "LeakSanitizer has encountered a fatal error" "$log" || true)
  [ "$failed" -gt 0 ] && [ "$tracer_crashes" -ge "$failed" ] && ! grep -q "^\[  FAILED  \]" "$log"
}
if ! run_tests "$@"; then
  only_tracer_crashes || exit 1
  echo "Running again the test(s) whose leak check crashed at exit."
  if ! run_tests --rerun-failed; then
    only_tracer_crashes || exit 1
    echo "Passed their checks, but LeakSanitizer could not check them for leaks:" >&2
    cat "$build/Testing/Temporary/LastTestsFailed.log" >&2
  fi
fi

stage_done "tests under AddressSanitizer and UBSan"
# The later builds' checks, once the tests above are done.
if ! wait "$later_pid"; then
  cat "$later_log" >&2
  echo "The build without sanitizers, the ThreadSanitizer build or their tests, or a fuzz target failed." >&2
  exit 1
fi
cat "$later_log"
stage_done "the rest of the later builds and their checks (without sanitizers, under ThreadSanitizer), and fuzzing"

echo "Time of each stage:"
printf '%s\n' "${stage_times[@]}"
