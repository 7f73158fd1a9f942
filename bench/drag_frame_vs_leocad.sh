#!/usr/bin/env bash
# One frame of the Imperial AT-ST side by side with LeoCAD, RUNS times each.
#
# vornik: the benchmark drag_snap_frame_bench, one iteration being one frame
# of a 2 x 4 brick dragged with part snapping over the model (the snap search
# for the pointer move, the brick's new placement and the edit view's render
# of the model with it, 512 x 512 pixels, finished on the GPU); beside it the
# same frame with the grid alone and, as the floor, the frame of the view
# without the drag. Each of the RUNS repetitions gives one mean frame time.
#
# LeoCAD draws no frame from its command line, so its figure comes from the
# pictures it saves per building step: steps after the model's last one show
# the whole model, and its process saving PICTURES such pictures (512 x 512)
# against its process saving one of them, divided by the pictures between,
# is the time of one picture of the whole model: the scene set up for the
# step, drawn offscreen, read back and written as a PNG file. It leaves out
# loading the library and the model, which both processes do alike.
#
#   bash bench/drag_frame_vs_leocad.sh [RUNS] [PICTURES]
#
# Needs VORNIK_TEST_DATA (ldraw/complete.zip, models/), the benchmark in a
# Release build in build/release (cmake -S . -B build/release -G Ninja
# -DCMAKE_BUILD_TYPE=Release -DVORNIK_BUILD_BENCH=ON, then cmake --build
# build/release --target drag_snap_frame_bench), leocad and python3. Runs
# under its own virtual X server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
pictures="${2:-50}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

data="$(side_by_side_data)"
library="$data/ldraw/complete.zip"
model="$data/models/10174-1-ImperialAT-ST-UCS.mpd"
bench="$root/build/release/bench/drag_snap_frame_bench"
side_by_side_programs "$bench"
(( pictures > 1 )) || { echo "PICTURES must be 2 or more" >&2; exit 1; }
frameSide=512

scratch="$(mktemp -d /tmp/vornik-frame-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/leocad"
export GDK_BACKEND=x11 NO_AT_BRIDGE=1

# The first step that shows the whole model: the one after the main model's
# last step.
wholeStep=$(awk '/^0 FILE/ { files++ } files == 1 && /^0 STEP/ { steps++ } END { print steps + 2 }' "$model")

# Wall milliseconds of LeoCAD saving the pictures of steps FROM to TO.
leocad_ms() {
  rm -f "$scratch"/pic*.png
  local start=$EPOCHREALTIME
  env HOME="$scratch/leocad" leocad -l "$library" -w "$frameSide" -h "$frameSide" -f "$1" -t "$2" \
    -i "$scratch/pic.png" "$model" > "$scratch/leocad.txt" 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
}

# A warm-up, and a check that the first and the last picture both show the
# whole model.
leocad_ms "$wholeStep" $((wholeStep + pictures - 1)) > /dev/null
shopt -s nullglob
saved=("$scratch"/pic*.png)
(( ${#saved[@]} == pictures )) || { echo "leocad saved ${#saved[@]} of $pictures pictures" >&2; exit 1; }
[ "$(md5sum < "${saved[0]}")" = "$(md5sum < "${saved[-1]}")" ] ||
  { echo "leocad's pictures after the last step differ" >&2; exit 1; }

: > "$scratch/leocad-picture.txt"
for ((i = 0; i < runs; i++)); do
  many=$(leocad_ms "$wholeStep" $((wholeStep + pictures - 1)))
  one=$(leocad_ms "$wholeStep" "$wholeStep")
  awk -v m="$many" -v o="$one" -v n="$pictures" 'BEGIN { printf "%.1f\n", (m - o) / (n - 1) }' \
    >> "$scratch/leocad-picture.txt"
done

"$bench" --benchmark_repetitions="$runs" --benchmark_min_time=2 --benchmark_format=json \
  > "$scratch/vornik.json" 2> "$scratch/vornik.txt"
# name real_time_ms, one line per repetition.
python3 - "$scratch/vornik.json" > "$scratch/vornik-frames.txt" <<'EOF'
import json, sys
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("run_type") != "iteration":
        continue
    if run.get("error_occurred"):
        sys.exit("benchmark " + run["name"] + ": " + run.get("error_message", "failed"))
    print(run["run_name"].split("/")[0], "%.1f" % run["real_time"])
EOF

frames() { awk -v n="$1" '$1 == n { print $2 }' "$scratch/vornik-frames.txt" | spread; }
echo "One frame of 10174-1-ImperialAT-ST-UCS.mpd, ${frameSide} x ${frameSide} ($runs runs, ms, min / median / max)"
echo "  vornik, brick dragged with part snapping: $(frames BM_DragSnapFrame)"
echo "  vornik, brick dragged on the grid:        $(frames BM_DragGridFrame)"
echo "  vornik, the view without a drag (floor):  $(frames BM_StillFrameWithoutDrag)"
echo "  leocad, one picture of the whole model:   $(spread < "$scratch/leocad-picture.txt")" \
  "(from $pictures pictures against one)"
