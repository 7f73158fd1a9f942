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
#   bash bench/startup_vs_leocad.sh [RUNS]
#
# Needs VORNIK_TEST_DATA (ldraw/complete.zip, models/), a Release build in
# build/release (bash scripts/run.sh makes one) and leocad. Runs under its
# own virtual X server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

side_by_side_start "$root"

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

prime_home "$scratch/vornik" "$vornik" "$library" "$data/models/car.mpd"
for model in "${startup_models[@]}"; do
  run_vornik "$model" > /dev/null
  run_leocad "$model" > /dev/null
  run_leocad "$model" "$default_samples" > /dev/null
  : > "$scratch/v.txt"
  : > "$scratch/l.txt"
  : > "$scratch/ls.txt"
  : > "$scratch/own.txt"
  for ((i = 0; i < runs; i++)); do
    run_vornik "$model" >> "$scratch/v.txt"
    sed -n 's/^First complete frame after \([0-9.]*\) ms, resident memory \([0-9]*\) kB$/\1 \2/p' \
      "$scratch/out.txt" >> "$scratch/own.txt"
    run_leocad "$model" >> "$scratch/l.txt"
    run_leocad "$model" "$default_samples" >> "$scratch/ls.txt"
  done
  echo "$model ($runs runs, min / median / max)"
  echo "  vornik wall s:            $(cut -d' ' -f1 "$scratch/v.txt" | spread)"
  echo "  leocad wall s:            $(cut -d' ' -f1 "$scratch/l.txt" | spread)"
  echo "  leocad wall s, $default_samples samples: $(cut -d' ' -f1 "$scratch/ls.txt" | spread)"
  echo "  vornik peak RSS kB:       $(cut -d' ' -f2 "$scratch/v.txt" | spread)"
  echo "  leocad peak RSS kB:       $(cut -d' ' -f2 "$scratch/l.txt" | spread)"
  echo "  leocad peak RSS kB, $default_samples samples: $(cut -d' ' -f2 "$scratch/ls.txt" | spread)"
  echo "  vornik start to complete frame ms: $(cut -d' ' -f1 "$scratch/own.txt" | spread)"
  echo "  vornik resident at that frame kB:  $(cut -d' ' -f2 "$scratch/own.txt" | spread)"
done
