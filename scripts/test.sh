#!/usr/bin/env bash
# Builds every test and every fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests through CTest inside a virtual
# X server (Mesa software OpenGL); beside them, the whole-library checks
# without sanitizers and the tests that start threads again under
# ThreadSanitizer; then the fuzz targets.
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
# fuzz programs link libFuzzer's driver.
build="${VORNIK_TEST_BUILD_DIR:-$root/build/clang-test}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVORNIK_BUILD_TESTS=ON -DVORNIK_SANITIZE=ON -DVORNIK_FUZZ=ON
cmake --build "$build"
stage_done "sanitizer build"

if [ -z "${VORNIK_TEST_DATA:-}" ] && [ -d "$root/../shared" ]; then
  VORNIK_TEST_DATA="$(cd "$root/../shared" && pwd)"
fi
export VORNIK_TEST_DATA="${VORNIK_TEST_DATA:-}"

# Leaks inside the desktop libraries (GTK, fontconfig, Mesa) are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
# The sanitizer runtime intercepts __tls_get_addr and now and then takes a
# plain heap block for an old glibc TLS header; LeakSanitizer's scan at exit
# then dies on the address it reads from it ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GUI tests: plain X11, no window manager, Mesa's software renderer with its
# defaults, as a user has them: its drawing threads and its shader cache (the
# real-program tests keep that cache in their scratch home).
export GDK_BACKEND=x11
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
# The virtual X server every stage that draws runs in.
export VORNIK_XVFB_SERVER_ARGS="-screen 0 1280x1024x24 -nolisten tcp"

# Two more builds, each followed by its tests, run at the lowest priority
# beside the tests below, on the processor time that the tests waiting for a
# program or an X server leave, one after the other, in a process group of
# their own, so that the script's end, early on a failed test, takes them
# with it:
# - The whole-library checks and the comparison of every model's picture
#   with LeoCAD's (CTest label "data") check the data, not the memory: the
#   build above runs them on a sample, and a build without sanitizers, of
#   just their programs and the libraries they link, runs them on every
#   file, in a twentieth of the time.
# - The tests that start threads (CTest labels "threads" and "data") run again under
#   ThreadSanitizer; a race report fails. Only their programs and the
#   libraries they link are built, with clang as well: it builds them in
#   little more than half the processor time GCC takes.
data_build="${VORNIK_DATA_BUILD_DIR:-$root/build/data}"
tsan_build="${VORNIK_TSAN_BUILD_DIR:-$root/build/tsan}"
later_log="$build-later-builds.log"
# configure DIR FLAGS [CMAKE ARGS...]. The ThreadSanitizer build keeps line
# tables only, as the sanitizer builds do (full debug information was a fifth
# of its compile time), for the file and line of its reports. The build
# without sanitizers writes no reports: without line tables and at -O1 it
# compiles in three quarters of the processor time it took at -O2 with them,
# and its checks take no longer.
setsid bash -c 'configure() {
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
    on_display nice -n 19 ctest --test-dir "$2" -L "^(threads|data)$" --output-on-failure -j "$(nproc)"' \
  later-checks "$data_build" "$tsan_build" "$root/tests/support/tsan.supp" >"$later_log" 2>&1 &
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
  echo "The build without sanitizers, the ThreadSanitizer build or their tests failed." >&2
  exit 1
fi
cat "$later_log"
stage_done "the rest of the later builds and their checks (without sanitizers, under ThreadSanitizer)"

# Fuzzing every loader with the fuzz targets of the clang build above
# (libFuzzer, AddressSanitizer and UBSan): the line model, the document
# loader, the settings reader, the zip directory reader, the inventory cache
# reader and the PNG header check and decoder, and the script library's
# calls with bad arguments, each for a bounded time over
# its committed seeds (tests/fuzz/seeds/<name>/) and, for the line model, seed
# lines cut from a few library files when the LDraw data is there. A crash, a
# sanitizer report or a loader fault found by a target fails the script.
# libFuzzer's own output goes to a log per target that is shown only on
# failure.
fuzz_targets=(line document settings zip inventory image script)
fuzz_work="$build/fuzz-run"
rm -rf "$fuzz_work"
mkdir -p "$fuzz_work/library-seeds"
if [ -f "$VORNIK_TEST_DATA/ldraw/complete.zip" ]; then
  python3 - "$VORNIK_TEST_DATA/ldraw/complete.zip" "$fuzz_work/library-seeds" <<'PY'
import os, sys, zipfile
# Ten-line pieces of a part, a subpart, primitives with conditional lines, a
# textured part, a part with history lines and the colour configuration.
entries = ["ldraw/parts/3001.dat", "ldraw/parts/s/3001s01.dat", "ldraw/p/4-4cyli.dat",
           "ldraw/parts/685p01.dat", "ldraw/parts/003238a.dat", "ldraw/LDConfig.ldr"]
with zipfile.ZipFile(sys.argv[1]) as archive:
    for entry in entries:
        lines = archive.read(entry).splitlines(keepends=True)
        for n, start in enumerate(range(0, min(len(lines), 200), 10)):
            name = os.path.join(sys.argv[2], "%s-%02d" % (os.path.basename(entry), n))
            with open(name, "wb") as piece:
                piece.writelines(lines[start:start + 10])
PY
fi

# run_fuzz_target NAME SECONDS [MORE SEED FOLDERS...]
run_fuzz_target() {
  local name="$1" seconds="$2"
  shift 2
  local work="$fuzz_work/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  if "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -artifact_prefix="$work/artifacts/" \
      "$work/corpus" "$root/tests/fuzz/seeds/$name" "$@" >"$work/fuzz.log" 2>&1; then
    echo "${name}_fuzz: no fault in $seconds s ($(grep -o 'Done [0-9]* runs' "$work/fuzz.log" | cut -d' ' -f2) inputs)"
  else
    echo "${name}_fuzz found a fault; input and report below (full log: $work/fuzz.log)" >&2
    ls "$work/artifacts" >&2
    # The report without libFuzzer's progress lines; "SUMMARY:" lines are
    # renamed so that nothing reads like a test runner's summary.
    grep -v -e '^#[0-9]' -e '^INFO:' "$work/fuzz.log" | sed 's/^SUMMARY:/Report:/' | tail -n 80 >&2
    exit 1
  fi
}

# The targets run side by side, one per processor; each is single-threaded.
fuzz_seconds="${VORNIK_FUZZ_SECONDS:-30}"
fuzz_pids=()
for target in "${fuzz_targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
  if [ "$target" = line ]; then
    run_fuzz_target line 60 "$fuzz_work/library-seeds" &
  else
    run_fuzz_target "$target" "$fuzz_seconds" &
  fi
  fuzz_pids+=("$!")
done
fuzz_failed=0
for pid in "${fuzz_pids[@]}"; do
  wait "$pid" || fuzz_failed=1
done
stage_done "fuzzing"
if [ "$fuzz_failed" = 0 ]; then
  echo "Time of each stage:"
  printf '%s\n' "${stage_times[@]}"
fi
exit "$fuzz_failed"
