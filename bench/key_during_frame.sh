#!/usr/bin/env bash
# A key pressed while the edit view draws a large model: how long the program
# takes to answer it, beside how long a whole picture of the model takes, and
# beside the floor: the same key over a model of a few bricks, whose picture
# is drawn at once, which is what opening the dialog itself takes.
# The model is one of BRICKS bricks (bench/make_brick_model.py). Each run
# starts vornik on it, waits for its first complete picture, moves the
# pointer over the view so that a brick becomes hot and the picture is drawn
# anew, and presses Ctrl+O while that picture is drawn; the answer is the
# file dialog's window. RUNS runs of each, min / median / max in milliseconds.
#
#   bash bench/key_during_frame.sh [RUNS] [BRICKS]
#
# Needs VORNIK_TEST_DATA (ldraw/complete.zip), a Release build in
# build/release (bash scripts/run.sh makes one) and xdotool. Runs under its
# own virtual X server when no display is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
bricks="${2:-200000}"
source "$root/bench/side_by_side.sh"
side_by_side_display "$0" "$@"

data="$(side_by_side_data)"
vornik="$(release_vornik "$root")"
release_program "$vornik"
scratch="$(mktemp -d /tmp/vornik-key-XXXXXX)"
pid=""
# A run that fails leaves no program behind.
trap '[ -z "$pid" ] || kill "$pid" 2> /dev/null; rm -rf "$scratch"' EXIT
home="$scratch/home"
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
# The floor's model: a few bricks.
floorBricks=8
python3 "$root/bench/make_brick_model.py" --bricks "$bricks" "$scratch/large.ldr"
python3 "$root/bench/make_brick_model.py" --bricks "$floorBricks" "$scratch/floor.ldr"
prime_home "$home" "$vornik" "$data/ldraw/complete.zip" "$data/models/car.mpd"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits until the program's log tells its first complete picture; prints
# the milliseconds from its start the log gives.
first_frame_ms() {
  for ((wait = 0; wait < 1200; wait++)); do
    local log
    log="$(ls -t "$home/.vornik/logs/"* 2> /dev/null | head -1 || true)"
    if [ -n "$log" ] && grep -q "First complete frame shown" "$log"; then
      sed -n 's/.*First complete frame shown after \([0-9.]*\) ms.*/\1/p' "$log"
      return
    fi
    sleep 0.1
  done
  echo "no complete picture after two minutes" >&2
  exit 1
}

windows_of() { xdotool search --onlyvisible --pid "$1" 2> /dev/null | wc -l; }

# measure_key MODEL NAME: RUNS runs on the model, the figures in NAME-*.txt.
measure_key() {
  : > "$scratch/$2-frames.txt"
  : > "$scratch/$2-answers.txt"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$home/.vornik/logs"
    env -u XDG_RUNTIME_DIR HOME="$home" "$vornik" "$1" > /dev/null 2>&1 &
    pid=$!
    first_frame_ms >> "$scratch/$2-frames.txt"
    window="$(xdotool search --onlyvisible --pid "$pid" | head -1)"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shown="$(windows_of "$pid")"
    # Two moves over the middle of the view: a brick under the pointer
    # becomes hot, and the picture is drawn anew.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.3
    xdotool mousemove $((X + WIDTH / 2 + 40)) $((Y + HEIGHT / 2 + 30))
    sleep 0.5
    pressed="$(now_ms)"
    xdotool key ctrl+o
    while [ "$(windows_of "$pid")" -le "$shown" ]; do
      [ $(($(now_ms) - pressed)) -lt 60000 ] || { echo "no dialog after a minute" >&2; exit 1; }
      sleep 0.01
    done
    echo $(($(now_ms) - pressed)) >> "$scratch/$2-answers.txt"
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    pid=""
  done
}

measure_key "$scratch/large.ldr" large
measure_key "$scratch/floor.ldr" floor
echo "a model of $bricks bricks, and the floor of $floorBricks ($runs runs each, min / median / max)"
echo "  first complete picture ms:          $(spread < "$scratch/large-frames.txt")"
echo "  Ctrl+O answered (dialog shown) ms:  $(spread < "$scratch/large-answers.txt")"
echo "  floor: the same over $floorBricks bricks ms: $(spread < "$scratch/floor-answers.txt")"
