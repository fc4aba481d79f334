#!/usr/bin/env bash
# Installs the packages, builds Korvantis, lays out a program folder (dist/) with the three
# programs, a Korvantis.ini and an empty Korvantis.fdb, and starts the main program on that
# database through the embedded engine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh

build=${KORVANTIS_BUILD_DIR:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

dist=${KORVANTIS_DIST_DIR:-$root/dist}
mkdir -p "$dist/DatenLokal"
cp "$build/bin/Korvantis" "$build/bin/KorvantisVersionsManager" "$build/bin/Setup" "$dist/"

if [ ! -f "$dist/Korvantis.ini" ]; then
  cat >"$dist/Korvantis.ini" <<INI
[DB]
DB Ordner Server=$dist
Daten Lokal=$dist/DatenLokal
Server Name=
INI
fi

# The main program never creates its database; a new installation brings an empty one.
if [ ! -f "$dist/Korvantis.fdb" ]; then
  echo "CREATE DATABASE '$dist/Korvantis.fdb' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250;" \
    | isql-fb -q
fi

# A Firebird server listening on this computer holds the database file itself (the program then
# connects through it): it must be able to open the file, and the program needs its password.
if (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
  if id firebird >/dev/null 2>&1; then
    chown firebird:firebird "$dist/Korvantis.fdb" 2>/dev/null || sudo chown firebird:firebird "$dist/Korvantis.fdb"
  fi
  pwfile=/etc/firebird/3.0/SYSDBA.password
  if [ -z "${KORVANTIS_FB_PASSWORT:-}" ] && [ -r "$pwfile" ]; then
    KORVANTIS_FB_PASSWORT=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$pwfile")
    export KORVANTIS_FB_PASSWORT
  fi
fi

exec "$dist/Korvantis" "$@"
