#!/usr/bin/env bash
# The Collada export of the ten walkers (scale-10x-atst.mpd) side by side
# with LeoCAD's, and vornik's glTF, POV-Ray and OpenGL picture exports of the
# same view, RUNS times each.
#
# vornik: the benchmark scene_export_bench, one iteration being one whole
# export from the prepared view as its command runs it (gathering, the
# document made, written and renamed into place; the picture drawn offscreen
# at 1024 x 768, read back and written as PNG); its figures are the mean
# iteration time and the file's size.
#
# LeoCAD exports from its command line only (--export-collada), after it has
# started and read the library; its figures are that whole process and the
# same less its process exporting a model of one brick (start-up, library
# and a negligible export), which leaves reading the model's parts and
# writing its document.
#
#   bash bench/export_vs_leocad.sh [RUNS]
#
# Needs VORNIK_TEST_DATA (ldraw/complete.zip, models/), the benchmark in a
# Release build in build/release (cmake -S . -B build/release -G Ninja
# -DCMAKE_BUILD_TYPE=Release -DVORNIK_BUILD_BENCH=ON, then cmake --build
# build/release --target scene_export_bench), leocad and python3. Runs under
# its own virtual X server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

data="$(side_by_side_data)"
library="$data/ldraw/complete.zip"
model="$data/models/scale-10x-atst.mpd"
bench="$root/build/release/bench/scene_export_bench"
side_by_side_programs "$bench"

scratch="$(mktemp -d /tmp/vornik-export-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/leocad"
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 VORNIK_TEST_DATA="$data"

brick="$scratch/brick.ldr"
printf '0 One brick\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n' > "$brick"

# Wall milliseconds of LeoCAD exporting the model (the first argument) to
# the file (the second).
leocad_ms() {
  local start=$EPOCHREALTIME
  env HOME="$scratch/leocad" leocad -l "$library" --export-collada "$2" "$1" > "$scratch/leocad.txt" 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
}

# A warm-up of each, and a check that LeoCAD wrote its documents.
leocad_ms "$model" "$scratch/leocad.dae" > /dev/null
leocad_ms "$brick" "$scratch/brick.dae" > /dev/null
for written in "$scratch/leocad.dae" "$scratch/brick.dae"; do
  [ -s "$written" ] || { echo "leocad wrote no Collada file" >&2; cat "$scratch/leocad.txt" >&2; exit 1; }
done

: > "$scratch/export.txt"
: > "$scratch/floor.txt"
for ((i = 0; i < runs; i++)); do
  leocad_ms "$model" "$scratch/leocad.dae" >> "$scratch/export.txt"
  leocad_ms "$brick" "$scratch/brick.dae" >> "$scratch/floor.txt"
done
paste "$scratch/export.txt" "$scratch/floor.txt" | awk '{ print $1 - $2 }' > "$scratch/own.txt"

"$bench" --benchmark_repetitions="$runs" --benchmark_format=json > "$scratch/vornik.json"
python3 - "$scratch/vornik.json" > "$scratch/vornik.txt" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
for name in ("BM_ExportScaleAtStCollada", "BM_ExportScaleAtStGlTf", "BM_ExportScaleAtStPovRay",
             "BM_ExportScaleAtStPicture"):
    mine = [b for b in runs if b["name"] == name]
    if not mine:
        sys.exit(name + " did not run")
    times = sorted(b["real_time"] for b in mine)
    print(name, times[0], times[len(times) // 2], times[-1], int(mine[0]["bytes"]), int(mine[0].get("triangles", 0)),
          int(mine[0].get("bin_bytes", 0)))
PY

figures() { awk -v n="$1" '$1 == n { printf "%.1f / %.1f / %.1f", $2, $3, $4 }' "$scratch/vornik.txt"; }
bytes() { awk -v n="$1" '$1 == n { print $5 }' "$scratch/vornik.txt"; }
echo "scale-10x-atst.mpd ($runs runs, min / median / max)"
echo "  vornik Collada export ms:        $(figures BM_ExportScaleAtStCollada)"
echo "  vornik Collada file bytes:       $(bytes BM_ExportScaleAtStCollada)" \
  "($(awk '$1 == "BM_ExportScaleAtStCollada" { print $6 }' "$scratch/vornik.txt") triangles)"
echo "  leocad --export-collada ms:      $(spread < "$scratch/export.txt") (whole process)"
echo "  leocad, one brick instead ms:    $(spread < "$scratch/floor.txt")"
echo "  leocad parts read and export ms: $(spread < "$scratch/own.txt")"
echo "  leocad Collada file bytes:       $(stat -c %s "$scratch/leocad.dae")"
echo "  vornik glTF export ms:           $(figures BM_ExportScaleAtStGlTf)"
echo "  vornik glTF file bytes:          $(bytes BM_ExportScaleAtStGlTf)" \
  "(+ $(awk '$1 == "BM_ExportScaleAtStGlTf" { print $7 }' "$scratch/vornik.txt") in its .bin)"
echo "  vornik POV-Ray export ms:        $(figures BM_ExportScaleAtStPovRay)"
echo "  vornik POV-Ray scene bytes:      $(bytes BM_ExportScaleAtStPovRay)"
echo "  vornik OpenGL picture ms:        $(figures BM_ExportScaleAtStPicture) (1024 x 768)"
echo "  vornik picture bytes:            $(bytes BM_ExportScaleAtStPicture)"
