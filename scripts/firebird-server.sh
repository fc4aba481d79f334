#!/usr/bin/env bash
# Starts the Firebird server on loopback for the client/server tests, unless one already listens
# on port 3050. Debian's package scripts cannot start it where no init system runs, so it is
# started here as the firebird user.
set -euo pipefail

listening() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

if listening; then exit 0; fi
server=/usr/sbin/firebird
[ -x "$server" ] || { echo "Firebird-Server nicht installiert ($server)" >&2; exit 1; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The server keeps its lock and monitor files apart from those of embedded engines on this
# machine (the tests run many of both): the files are named after a database file's inode, and a
# file deleted by one kind and made anew by the other may get the same inode.
lockdir=/tmp/firebird-server
$sudo mkdir -p /var/run/firebird "$lockdir"
$sudo chown firebird:firebird /var/run/firebird "$lockdir" 2>/dev/null || true
$sudo setsid su -s /bin/sh firebird -c "FIREBIRD_LOCK=$lockdir exec $server" </dev/null >/tmp/korvantis-firebird-server.log 2>&1 &
for _ in $(seq 1 50); do
  listening && exit 0
  sleep 0.2
done
echo "Firebird-Server startet nicht; siehe /tmp/korvantis-firebird-server.log" >&2
exit 1
