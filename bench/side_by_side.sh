# Shared by the scripts that time vornik side by side with LeoCAD; sourced,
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

# Exits unless the program is there and leocad is installed.
side_by_side_programs() {
  [ -x "$1" ] || { echo "no Release build at $1" >&2; exit 1; }
  command -v leocad >/dev/null || { echo "leocad is not installed" >&2; exit 1; }
}

# min / median / max of the numbers on standard input.
spread() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
