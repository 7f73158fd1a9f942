#!/usr/bin/env bash
# Where the processor time of a start goes: vornik from its start to its
# first complete frame (--exit-after-first-frame), beside LeoCAD's whole
# process rendering the same file to a picture, each sampled by perf, in
# turn, RUNS times for each model after one warm-up. The samples are counted
# by the code that spent them: the program's own, the C and C++ run-time
# libraries (the heap and the copies every part of the process calls), the
# OpenGL driver (with the shaders it compiled and runs, and the compiler that
# made them), the toolkit with the display and font libraries, the dynamic
# loader, the kernel (page faults, system calls) and the rest. Each is given in
# milliseconds of processor time, for the GUI thread, which the start waits
# for, and for every thread of the process, as the median of the runs; beside
# them vornik's own figure (start to the complete frame), median.
#
#   bash bench/startup_profile.sh [RUNS] [CORES]
#
# CORES pins the runs to those processors (a taskset list, e.g. 2-3).
# Needs VORNIK_TEST_DATA (ldraw/complete.zip, models/), a Release build in
# build/release (bash scripts/run.sh makes one), leocad and perf, with the
# right to sample the processes and the kernel: as root, or with
# kernel.perf_event_paranoid at 1 or below. Runs under its own virtual X
# server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
cores="${2:-}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

side_by_side_start "$root"
command -v perf >/dev/null || { echo "perf is not installed" >&2; exit 1; }
# Samples per second of processor time: each sample stands for 1000 / rate ms.
rate=1000
# The kinds of code the samples are counted by, in the order of the table.
categories=(program runtime opengl toolkit loader kernel other)

scratch="$(mktemp -d /tmp/vornik-profile-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

# Runs the command sampled, the samples to $scratch/perf.data and its
# output to $scratch/out.txt. A run perf could not sample ends the script
# with perf's and the program's complaint.
sampled() {
  if ! perf record -q -F "$rate" -o "$scratch/perf.data" -- "${pin[@]}" "$@" > "$scratch/out.txt" 2>&1; then
    echo "the sampled run of $* failed:" >&2
    cat "$scratch/out.txt" >&2
    exit 1
  fi
}

# One sampled start of vornik; its own figure goes to standard output.
profile_vornik() {
  sampled env -u XDG_RUNTIME_DIR HOME="$scratch/vornik" VORNIK_DIALOG_ANSWERS=/dev/null \
    "$vornik" --exit-after-first-frame "$data/models/$1"
  sed -n 's/^First complete frame after \([0-9.]*\) ms.*/\1/p' "$scratch/out.txt"
}

profile_leocad() {
  sampled env HOME="$scratch/leocad" leocad -l "$library" -i "$scratch/leocad.png" "$data/models/$1"
}

# The samples of the last start as "category gui_ms all_ms" lines. A sample's
# thread is the GUI thread when its id is the process's.
count_samples() {
  perf script -i "$scratch/perf.data" -F pid,tid,ip,dso 2> /dev/null | awk -v rate="$rate" -v categories="${categories[*]}" '
    function category(dso) {
      if (dso ~ /kernel/) return "kernel"
      if (dso ~ /\/(vornik|leocad)\)$/) return "program"
      if (dso ~ /ld-linux/) return "loader"
      if (dso ~ /(libc|libm|libstdc\+\+|libgcc_s)\.so/) return "runtime"
      if (dso ~ /(swrast_dri|libLLVM|perf-[0-9]+\.map|\[JIT\]|libGL|libglapi|libOpenGL|libepoxy|libdrm|libgbm)/) return "opengl"
      if (dso ~ /(libwx|libQt|libgtk|libgdk|libglib|libgobject|libgio|libpango|libcairo|libharfbuzz|libfontconfig|libfreetype|libpixman|libX|libxcb|libatk|libexpat|libpng|libfribidi|libthai|libdatrie|libpcre|libffi|libxkb|libwayland|libdbus)/) return "toolkit"
      return "other"
    }
    {
      split($1, ids, "/")
      dso = $0
      sub(/^[^(]*/, "", dso)
      c = category(dso)
      all[c]++
      if (ids[1] == ids[2]) gui[c]++
    }
    END {
      n = split(categories, order, " ")
      for (i = 1; i <= n; i++) printf "%s %.1f %.1f\n", order[i], gui[order[i]] * 1000 / rate, all[order[i]] * 1000 / rate
    }'
}

prime_home "$scratch/vornik" "$vornik" "$library" "$data/models/car.mpd"
mkdir -p "$scratch/leocad"
echo "processor time of a start, ms (median of $runs runs${cores:+, cores $cores})"
for model in "${startup_models[@]}"; do
  profile_vornik "$model" > /dev/null
  profile_leocad "$model"
  : > "$scratch/own.txt"
  : > "$scratch/v.txt"
  : > "$scratch/l.txt"
  for ((i = 0; i < runs; i++)); do
    profile_vornik "$model" >> "$scratch/own.txt"
    count_samples >> "$scratch/v.txt"
    profile_leocad "$model"
    count_samples >> "$scratch/l.txt"
  done
  echo "$model: vornik's start to its complete frame $(median < "$scratch/own.txt") ms"
  printf '  %-9s %18s %18s %18s %18s\n' "code" "vornik GUI thread" "vornik all" "leocad GUI thread" "leocad all"
  for c in "${categories[@]}"; do
    row=()
    for f in "$scratch/v.txt" "$scratch/l.txt"; do
      row+=("$(awk -v c="$c" '$1 == c { print $2 }' "$f" | median)" "$(awk -v c="$c" '$1 == c { print $3 }' "$f" | median)")
    done
    printf '  %-9s %18s %18s %18s %18s\n' "$c" "${row[@]}"
  done
done
