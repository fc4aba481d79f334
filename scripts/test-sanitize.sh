#!/usr/bin/env bash
# Builds Korvantis with AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder
# (build-asan) and runs the tests there. A finding fails the test that hit it; leak reports of
# the uninstrumented Firebird libraries are suppressed (cmake/sanitize/). Prints the wall time of
# the build and of the test run.
#
# KORVANTIS_ASAN_TARGETS="database_tests platform_data_tests" builds and runs only those test
# programs (the layers where memory faults live), for a machine that cannot afford the whole
# suite twice; further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/firebird-server.sh

build=${KORVANTIS_ASAN_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
targets=()
for t in ${KORVANTIS_ASAN_TARGETS:-}; do
  targets+=(--target "$t")
done
start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON -DKORV_BUILD_BENCH=OFF \
  ${CI:+-DKORV_WERROR=ON} -DKORV_DEBUG_LINES=${CI:+ON} -DKORV_UNITY=${CI:+ON} >/dev/null
cmake --build "$build" -j "$jobs" "${targets[@]}"
built=$(date +%s)

export KORVANTIS_TEST_SERVER=${KORVANTIS_TEST_SERVER:-localhost}
export QT_QPA_PLATFORM=offscreen
# The programs a subset leaves unbuilt stand in ctest's list as "<name>_NOT_BUILT"; the window
# tests' second runs on a laptop's screen ("<program>_..._1280x800") name programs of the window
# layers, which no subset of the lower layers builds.
subset=()
[ ${#targets[@]} -eq 0 ] || subset=(-E '(_NOT_BUILT|_1280x800)$')
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" "${subset[@]}" "$@") || status=$?
done=$(date +%s)
echo "Sanitizer-Build: $((built - start)) s, Tests: $((done - built)) s (-j $jobs)"
exit $status
