#!/usr/bin/env bash
# Builds Korvantis with AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder
# (build-asan) and runs every test there. A finding fails the test that hit it; leak reports of
# the uninstrumented Firebird libraries are suppressed (cmake/sanitize/). Prints the wall time of
# the build and of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/firebird-server.sh

build=${KORVANTIS_ASAN_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON -DKORV_BUILD_BENCH=OFF \
  ${CI:+-DKORV_WERROR=ON} >/dev/null
cmake --build "$build" -j "$jobs"
built=$(date +%s)

export KORVANTIS_TEST_SERVER=${KORVANTIS_TEST_SERVER:-localhost}
export QT_QPA_PLATFORM=offscreen
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@") || status=$?
done=$(date +%s)
echo "Sanitizer-Build: $((built - start)) s, Tests: $((done - built)) s (-j $jobs)"
exit $status
