#!/bin/sh
# Counts the process-wide mutable variables of every folder of the program (tests, benchmarks
# and fuzz targets left out); --list shows each one, --folders the count per folder.
# See count-globals.py.
exec python3 "$(dirname "$0")/count-globals.py" "$@"
