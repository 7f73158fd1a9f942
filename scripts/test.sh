#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them all through CTest inside a virtual X server (Mesa software OpenGL).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

build="${VORNIK_TEST_BUILD_DIR:-$root/build/test}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORNIK_BUILD_TESTS=ON -DVORNIK_SANITIZE=ON
cmake --build "$build"

if [ -z "${VORNIK_TEST_DATA:-}" ] && [ -d "$root/../shared" ]; then
  VORNIK_TEST_DATA="$(cd "$root/../shared" && pwd)"
fi
export VORNIK_TEST_DATA="${VORNIK_TEST_DATA:-}"

# Leaks inside the desktop libraries (GTK, fontconfig, Mesa) are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GUI tests: plain X11, no window manager, Mesa's software renderer.
export GDK_BACKEND=x11
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
