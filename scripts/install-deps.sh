#!/usr/bin/env bash
# Installs every Debian package vornik needs to build, run, test and benchmark,
# and the glTF validator from npm, which Debian does not package.
# What is already present is skipped, so running it again is cheap.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache clang lld libclang-rt-14-dev pkg-config
  libwxgtk3.2-dev
  liblua5.4-dev
  libglew-dev libfreetype-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  # the X display's input queue, looked at while a long frame is drawn
  libx11-dev x11proto-dev
  xvfb xauth
  # real pointer and key input for the GUI tests
  xdotool
  # the clipboard seen from outside the program
  xclip
  # what a stalled program's threads are doing, in a GUI test's failure report
  gdb
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev python3
  # writing the generated shadow archive of snap information
  libzip-dev
  # the scene export tests read Collada back with a real XML parser and
  # check it against the COLLADA 1.4.1 schema
  libxml2-dev opencollada-tools
  # xmllint, which checks the Collada exports against the schema's types
  libxml2-utils
  # the outside judges of the other exports: POV-Ray renders the scenes,
  # assimp reads the Collada files back, node runs the glTF validator
  povray assimp-utils nodejs
  # the font the text tests compare against FreeType's own rendering
  fonts-dejavu-core
  # peak memory of each benchmark process
  time
  # where a start's processor time goes (bench/startup_profile.sh)
  linux-perf
  # an independent LDraw reader: real-data tests check that saved files open in it
  leocad
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
# Debian's nodejs comes without npm; other builds of node bring their own.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Khronos glTF validator, kept in a folder of its own where the tests
# look for it (tests/support/gltf_validator_verdict.h), so that the tests
# never reach the network. The version is fixed so that every machine
# judges the same way.
gltf_validator_version=2.0.0-dev.3.10
gltf_validator_dir=/usr/local/lib/gltf-validator
installed_version=$(node -p "require('$gltf_validator_dir/node_modules/gltf-validator/package.json').version" \
  2>/dev/null || true)
if [ "$installed_version" != "$gltf_validator_version" ]; then
  echo "Installing: gltf-validator $gltf_validator_version"
  "${sudo_cmd[@]}" mkdir -p "$gltf_validator_dir"
  "${sudo_cmd[@]}" npm install --prefix "$gltf_validator_dir" --no-audit --no-fund --silent \
    "gltf-validator@$gltf_validator_version"
fi
