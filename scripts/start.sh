#!/usr/bin/env bash
# Installs the packages, builds Korvantis, lays out a program folder (dist/) with the programs, a
# Korvantis.ini and an empty Korvantis.fdb, and starts the main program on that database through
# the embedded engine. No Firebird server is needed or used.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh

build=${KORVANTIS_BUILD_DIR:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

dist=${KORVANTIS_DIST_DIR:-$root/dist}
mkdir -p "$dist/DatenLokal"
cp "$build/bin/Korvantis" "$build/bin/KorvantisVersionsManager" "$build/bin/Setup" "$build/bin/KorvantisDBPruefung" \
   "$build/bin/KorvantisSeitenleser" "$dist/"

# An empty "Server Name" means a single workstation: the program opens the database file itself
# through the embedded engine, whether or not a Firebird server runs on this computer. The file
# may later hold a server password, so only its owner may read it.
if [ ! -f "$dist/Korvantis.ini" ]; then
  (umask 077 && cat >"$dist/Korvantis.ini" <<INI
[DB]
DB Ordner Server=$dist
Daten Lokal=$dist/DatenLokal
Server Name=
INI
  )
fi
chmod 600 "$dist/Korvantis.ini"

# The main program never creates its database; a new installation brings an empty one, made by
# the embedded engine (no server needed).
if [ ! -f "$dist/Korvantis.fdb" ]; then
  echo "CREATE DATABASE '$dist/Korvantis.fdb' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250;" \
    | isql-fb -q
fi

exec "$dist/Korvantis" "$@"
