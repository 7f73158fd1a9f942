#!/usr/bin/env bash
# Start-up side by side with LeoCAD: for each model, the whole process of
# vornik from its start to its first complete frame (--exit-after-first-frame)
# against LeoCAD's whole process rendering the same file to a picture, in turn,
# RUNS times each after one warm-up; wall seconds and peak resident memory
# (/usr/bin/time -v) as min / median / max, and vornik's own figures (start to
# the complete frame, resident memory then). LeoCAD draws its picture with
# one sample unless told, vornik with the samples of its default
# anti-aliasing: LeoCAD is timed both ways.
#
# Beside them, the floor of a start: a bare program of the toolkit that shows
# a frame of the same size with an OpenGL canvas and swaps one cleared frame
# (toolkit_start_floor), in turn with the others; and the floor of the
# model's frame in a canvas of the start's size (still_frame_floor_bench).
# Their sum is a start that reads no file, shows no window of the program's
# and draws the model's frame the cheapest way this renderer can.
#
#   bash bench/startup_vs_leocad.sh [RUNS]
#
# Needs VORNIK_TEST_DATA (ldraw/complete.zip, models/), a Release build in
# build/release (bash scripts/run.sh makes one) and leocad; the two floors
# are built there with the benchmarks when they are missing. Runs under its
# own virtual X server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

side_by_side_start "$root"

build="$root/build/release"
toolkit_floor="$build/bench/toolkit_start_floor"
frame_floor="$build/bench/still_frame_floor_bench"
if [ ! -x "$toolkit_floor" ] || [ ! -x "$frame_floor" ]; then
  cmake -S "$root" -B "$build" -DVORNIK_BUILD_BENCH=ON > /dev/null
  cmake --build "$build" --target toolkit_start_floor still_frame_floor_bench > /dev/null
fi
# The canvas of a first start's 800 x 600 main frame on the test display,
# below the status bar.
start_canvas=800x564

scratch="$(mktemp -d /tmp/vornik-startup-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
# One home for each program, kept between runs as a user's home is;
# vornik's is made by prime_home.
mkdir -p "$scratch/leocad"
export GDK_BACKEND=x11 NO_AT_BRIDGE=1

# Runs the command under /usr/bin/time -v; prints "wall_seconds max_rss_kB",
# the command's output left in $scratch/out.txt.
measure() {
  /usr/bin/time -v -o "$scratch/time.txt" "$@" > "$scratch/out.txt" 2>&1 || true
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
              /Maximum resident set size/ { rss = $2 }
              END { printf "%.3f %d\n", s, rss }' "$scratch/time.txt"
}

run_vornik() {
  # Without a runtime folder the single-instance channel stays in the scratch
  # home, so a copy the user runs is never handed the run.
  measure env -u XDG_RUNTIME_DIR HOME="$scratch/vornik" VORNIK_DIALOG_ANSWERS=/dev/null \
    "$vornik" --exit-after-first-frame "$data/models/$1"
}

# The samples vornik's default anti-aliasing ("MSAA") draws with under Mesa's
# software renderer (the still frame benchmark reports them).
default_samples=4

# LeoCAD with its own samples, or with those given.
run_leocad() {
  measure env HOME="$scratch/leocad" leocad -l "$library" ${2:+--aa-samples "$2"} -i "$scratch/leocad.png" \
    "$data/models/$1"
}

# The floor of the model's frame at the start's canvas, RUNS times: one
# line of ms each, to $scratch/ff.txt. A benchmark that times none (it skips
# without a display or the model) ends the script with its complaint.
frame_floor_ms() {
  env VORNIK_TEST_DATA="$data" VORNIK_FLOOR_MODEL="$1" VORNIK_FLOOR_SIZE="$start_canvas" "$frame_floor" \
    --benchmark_filter='BM_AtstStillFrameFloor/' --benchmark_repetitions="$runs" > "$scratch/ff_out.txt" 2>&1 || true
  awk '$1 == "BM_AtstStillFrameFloor/real_time" && $3 == "ms" { print $2 }' "$scratch/ff_out.txt" > "$scratch/ff.txt"
  if [ ! -s "$scratch/ff.txt" ]; then
    echo "the frame floor of $1 was not timed:" >&2
    cat "$scratch/ff_out.txt" >&2
    exit 1
  fi
}

prime_home "$scratch/vornik" "$vornik" "$library" "$data/models/car.mpd"
for model in "${startup_models[@]}"; do
  run_vornik "$model" > /dev/null
  run_leocad "$model" > /dev/null
  run_leocad "$model" "$default_samples" > /dev/null
  : > "$scratch/v.txt"
  : > "$scratch/l.txt"
  : > "$scratch/ls.txt"
  : > "$scratch/own.txt"
  : > "$scratch/tf.txt"
  for ((i = 0; i < runs; i++)); do
    run_vornik "$model" >> "$scratch/v.txt"
    sed -n 's/^First complete frame after \([0-9.]*\) ms, resident memory \([0-9]*\) kB$/\1 \2/p' \
      "$scratch/out.txt" >> "$scratch/own.txt"
    run_leocad "$model" >> "$scratch/l.txt"
    run_leocad "$model" "$default_samples" >> "$scratch/ls.txt"
    measure "$toolkit_floor" >> "$scratch/tf.txt"
  done
  frame_floor_ms "$model"
  echo "$model ($runs runs, min / median / max)"
  echo "  vornik wall s:            $(cut -d' ' -f1 "$scratch/v.txt" | spread)"
  echo "  leocad wall s:            $(cut -d' ' -f1 "$scratch/l.txt" | spread)"
  echo "  leocad wall s, $default_samples samples: $(cut -d' ' -f1 "$scratch/ls.txt" | spread)"
  echo "  vornik peak RSS kB:       $(cut -d' ' -f2 "$scratch/v.txt" | spread)"
  echo "  leocad peak RSS kB:       $(cut -d' ' -f2 "$scratch/l.txt" | spread)"
  echo "  leocad peak RSS kB, $default_samples samples: $(cut -d' ' -f2 "$scratch/ls.txt" | spread)"
  echo "  vornik start to complete frame ms: $(cut -d' ' -f1 "$scratch/own.txt" | spread)"
  echo "  vornik resident at that frame kB:  $(cut -d' ' -f2 "$scratch/own.txt" | spread)"
  echo "  toolkit floor wall s:     $(cut -d' ' -f1 "$scratch/tf.txt" | spread)"
  echo "  frame floor ms, $start_canvas: $(spread < "$scratch/ff.txt")"
  echo "  start floor s, the medians' sum: $(median < "$scratch/tf.txt" | awk -v f="$(median < "$scratch/ff.txt")" '{ printf "%.3f", $1 + f / 1000 }')"
done
