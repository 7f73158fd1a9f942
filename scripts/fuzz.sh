#!/usr/bin/env bash
# Fuzzes every loader with the fuzz targets of the sanitizer build (libFuzzer,
# AddressSanitizer and UBSan): the line model, the document loader, the
# settings reader, the zip directory reader, the inventory cache reader and
# the PNG header check and decoder, and the script library's calls with bad
# arguments, each over its committed seeds (tests/fuzz/seeds/<name>/) and,
# for the line model, seed lines cut from a few library files when the LDraw
# data is there. A crash, a sanitizer report or a loader fault found by a
# target fails the script. libFuzzer's own output goes to a log per target
# that is shown only on failure.
#
#   bash scripts/fuzz.sh BUILD_DIR
#
# Each target runs for a fixed amount of processor time, not of wall time:
# the test command runs this script at the lowest priority beside its tests,
# on the processor time they leave, and a target that was given less of it
# meanwhile fuzzes on until it has had its share.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"

fuzz_targets=(line document settings zip inventory image script)
fuzz_work="$build/fuzz-run"
rm -rf "$fuzz_work"
mkdir -p "$fuzz_work/library-seeds"
if [ -f "${VORNIK_TEST_DATA:-}/ldraw/complete.zip" ]; then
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

# libFuzzer's exit status when it is interrupted (SIGINT): it ends as it does
# at the end of -max_total_time.
interrupted_status=72
# The longest a target may take in wall time, however little processor time
# it was given: beyond it something is wrong.
wall_limit_seconds=1800
ticks_per_second=$(getconf CLK_TCK)
# How long a target may take to exit once interrupted.
exit_grace_seconds=60

# processor_seconds PID: the user and system time the process has used.
processor_seconds() {
  local fields
  read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
  # After the command's name: utime and stime are the 12th and 13th fields.
  echo $(( (fields[11] + fields[12]) / ticks_per_second ))
}

# run_fuzz_target NAME SECONDS [MORE SEED FOLDERS...]: SECONDS of processor time.
run_fuzz_target() {
  local name="$1" seconds="$2"
  shift 2
  local work="$fuzz_work/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  "$build/tests/fuzz/${name}_fuzz" -max_total_time="$wall_limit_seconds" -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$root/tests/fuzz/seeds/$name" "$@" >"$work/fuzz.log" 2>&1 &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null && [ "$(processor_seconds "$pid")" -lt "$seconds" ]; do sleep 1; done
  kill -INT "$pid" 2>/dev/null || true
  # An interrupt that lands inside an input can leave libFuzzer stuck in its
  # own exit, after it has logged the interrupt: such a target is ended as
  # interrupted instead of holding the script up for good.
  local grace="$exit_grace_seconds"
  while kill -0 "$pid" 2>/dev/null && [ "$grace" -gt 0 ]; do sleep 1; grace=$((grace - 1)); done
  if kill -0 "$pid" 2>/dev/null && grep -q "run interrupted; exiting" "$work/fuzz.log"; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "${name}_fuzz: no fault in $seconds processor seconds (it did not finish its exit after the interrupt)"
    return 0
  fi
  local status=0
  wait "$pid" || status=$?
  if [ "$status" = 0 ] || [ "$status" = "$interrupted_status" ]; then
    local inputs
    inputs=$(grep -o '^#[0-9]*' "$work/fuzz.log" | tail -n 1 | tr -d '#')
    echo "${name}_fuzz: no fault in $seconds processor seconds (${inputs:-0} inputs)"
  else
    echo "${name}_fuzz found a fault; input and report below (full log: $work/fuzz.log)" >&2
    ls "$work/artifacts" >&2
    # The report without libFuzzer's progress lines; "SUMMARY:" lines are
    # renamed so that nothing reads like a test runner's summary.
    grep -v -e '^#[0-9]' -e '^INFO:' "$work/fuzz.log" | sed 's/^SUMMARY:/Report:/' | tail -n 80 >&2
    return 1
  fi
}

# The targets run side by side, one per processor; each is single-threaded.
fuzz_seconds="${VORNIK_FUZZ_SECONDS:-30}"
line_fuzz_seconds=60
fuzz_pids=()
for target in "${fuzz_targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
  if [ "$target" = line ]; then
    run_fuzz_target line "$line_fuzz_seconds" "$fuzz_work/library-seeds" &
  else
    run_fuzz_target "$target" "$fuzz_seconds" &
  fi
  fuzz_pids+=("$!")
done
fuzz_failed=0
for pid in "${fuzz_pids[@]}"; do
  wait "$pid" || fuzz_failed=1
done
exit "$fuzz_failed"
