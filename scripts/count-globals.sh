#!/bin/sh
# Counts the process-wide mutable variables of core/, database/, shell/ and platform/;
# --list shows each one. See count-globals.py.
exec python3 "$(dirname "$0")/count-globals.py" "$@"
