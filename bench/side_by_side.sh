# Shared by the scripts that time the real program, most of them side by
# side with LeoCAD; sourced,
# after "set -euo pipefail".

# Runs the calling script again under its own virtual X server when no
# display is set: side_by_side_display "$0" "$@".
side_by_side_display() {
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$@"
  fi
}

# The library and models folder, or an exit with the reason.
side_by_side_data() {
  printf '%s' "${VORNIK_TEST_DATA:?set VORNIK_TEST_DATA to the folder of ldraw/complete.zip and models/}"
}

# The program of the Release build under the checkout ROOT:
# vornik="$(release_vornik "$root")".
release_vornik() {
  printf '%s/build/release/src/app/vornik' "$1"
}

# Sets data, library and vornik for a script that starts the Release
# program beside LeoCAD, or exits with what is missing:
# side_by_side_start "$root".
side_by_side_start() {
  data="$(side_by_side_data)"
  library="$data/ldraw/complete.zip"
  vornik="$(release_vornik "$1")"
  side_by_side_programs "$vornik"
}

# The models a start is timed on, in the test data's models folder.
startup_models=(10174-1-ImperialAT-ST-UCS.mpd scale-10x-atst.mpd car.mpd)

# Exits unless the program of the Release build is there.
release_program() {
  [ -x "$1" ] || { echo "no Release build at $1" >&2; exit 1; }
}

# Exits unless the program is there and leocad is installed.
side_by_side_programs() {
  release_program "$1"
  command -v leocad >/dev/null || { echo "leocad is not installed" >&2; exit 1; }
}

# min / median / max of the numbers on standard input.
spread() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# The median of the numbers on standard input, as spread takes it.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# prime_home HOME PROGRAM LIBRARY MODEL: makes the program's home with the
# library archive as its LDraw library, and gives it what a user's has from
# an earlier run, the parts inventory cache and the library's generated snap
# information. A run that ends at its first frame ends before either is
# written: one run of the model without that flag writes both, then is
# stopped. The snap archive's stamp is written after the archive itself.
prime_home() {
  mkdir -p "$1/.vornik"
  printf '<LDrawPaths>\noff->%s\n' "$3" > "$1/.vornik/main.cfg"
  local inventory="$1/.vornik/parts.inv"
  local snap_stamp="$1/.vornik/shadow/offLib/offLibShadow.stamp"
  env -u XDG_RUNTIME_DIR HOME="$1" VORNIK_DIALOG_ANSWERS=/dev/null "$2" "$4" > /dev/null 2>&1 &
  local pid=$!
  for ((wait = 0; wait < 600; wait++)); do
    [ -s "$inventory" ] && [ -s "$snap_stamp" ] && break
    sleep 0.5
  done
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  [ -s "$inventory" ] || { echo "vornik wrote no parts inventory" >&2; exit 1; }
  [ -s "$snap_stamp" ] || { echo "vornik wrote no snap information of the library" >&2; exit 1; }
}
