#!/usr/bin/env bash
# Starts the Firebird server on loopback for the client/server tests, unless one already listens
# on port 3050. Debian's package scripts cannot start it where no init system runs, so it is
# started here as the firebird user.
set -euo pipefail

listening() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

if listening; then
  # A server started otherwise (without -d below) has given away its standard input and output.
  for pid in $(pgrep -x firebird 2>/dev/null); do
    fd0=$(readlink "/proc/$pid/fd/0" 2>/dev/null || true)
    [ -z "$fd0" ] || [ "$fd0" = /dev/null ] ||
      echo "Warnung: der laufende Firebird-Server (PID $pid) hat seine Standardeingabe nicht mehr auf /dev/null ($fd0); bitte mit diesem Skript neu starten." >&2
  done
  exit 0
fi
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
# Standard input, output and error stay open for the server's whole life: on /dev/null and the
# log. Without -d the server closes input and output itself when it starts, and the next files
# and sockets it opens take those numbers; a restore that asks for a next volume then writes its
# prompt into a client's connection or a database file and reads its answer from the listening
# socket. -d only keeps them open (the server still serves many clients in one process).
$sudo setsid su -s /bin/sh firebird -c "FIREBIRD_LOCK=$lockdir exec $server -d" </dev/null >>/tmp/korvantis-firebird-server.log 2>&1 &
for _ in $(seq 1 50); do
  listening && exit 0
  sleep 0.2
done
echo "Firebird-Server startet nicht; siehe /tmp/korvantis-firebird-server.log" >&2
exit 1
