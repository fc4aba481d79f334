#!/usr/bin/env bash
# Builds Korvantis and runs every test: installs the packages, starts the Firebird server on
# loopback for the client/server tests, builds, and runs CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/firebird-server.sh

build=${KORVANTIS_BUILD_DIR:-build}
jobs=$(nproc)
# In continuous integration (CI set) a warning fails the build, the objects carry line tables
# only as debug information (the tests need file and line, not what a debugger shows), and the
# units compile in batches: a build from scratch reads the headers once per batch. The benchmarks
# are left out there: no test runs them, and they are measured in a Release tree of their own.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug ${CI:+-DKORV_WERROR=ON} -DKORV_DEBUG_LINES=${CI:+ON} -DKORV_UNITY=${CI:+ON} ${CI:+-DKORV_BUILD_BENCH=OFF} >/dev/null
cmake --build "$build" -j "$jobs"

export KORVANTIS_TEST_SERVER=${KORVANTIS_TEST_SERVER:-localhost}
export QT_QPA_PLATFORM=offscreen
cd "$build"
# Every case runs once: a case that fails only sometimes names a race to be found, not retried.
ctest --output-on-failure -j "$jobs" "$@"
