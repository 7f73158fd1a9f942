# Sourced by scripts/test.sh and scripts/bench.sh: how the sanitizer build of
# the tests is configured, and the environment its tests run in.
# configure_sanitizer_build DIR: the clang build of every test and fuzz
# target under AddressSanitizer and UndefinedBehaviorSanitizer.
configure_sanitizer_build() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVORNIK_BUILD_TESTS=ON -DVORNIK_SANITIZE=ON -DVORNIK_FUZZ=ON
}

if [ -z "${VORNIK_TEST_DATA:-}" ] && [ -d "$root/../shared" ]; then
  VORNIK_TEST_DATA="$(cd "$root/../shared" && pwd)"
fi
export VORNIK_TEST_DATA="${VORNIK_TEST_DATA:-}"

# Leaks inside the desktop libraries (GTK, fontconfig, Mesa) are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
# The sanitizer runtime intercepts __tls_get_addr and now and then takes a
# plain heap block for an old glibc TLS header; LeakSanitizer's scan at exit
# then dies on the address it reads from it ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GUI tests: plain X11, no window manager, Mesa's software renderer with its
# defaults, as a user has them: its drawing threads and its shader cache (the
# real-program tests keep that cache in their scratch home).
export GDK_BACKEND=x11
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
# The virtual X server every stage that draws runs in.
export VORNIK_XVFB_SERVER_ARGS="-screen 0 1280x1024x24 -nolisten tcp"
