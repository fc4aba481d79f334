#!/usr/bin/env bash
# Runs every benchmark program of a build tree one after the other and gathers the ratio lines
# each prints against its leanest raw form (goal 1.2), the fastest of the repetitions counting.
#   bench/alle_messen.sh BUILD_TREE OUTPUT_DIR [REPETITIONS [PROGRAM...]]
# Without programs named, all of them. The start-up benchmark is left out: it starts the whole
# programs and has its own runner.
# The lines of all programs end up in OUTPUT_DIR/verhaeltnisse.txt, each program's whole output
# in OUTPUT_DIR/<program>.txt.
set -u
tree=${1:?Build-Verzeichnis fehlt}
out=${2:?Ausgabeordner fehlt}
reps=${3:-5}
shift $(($# < 3 ? $# : 3))
mkdir -p "$out"
: >"$out/verhaeltnisse.txt"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ $# -gt 0 ]; then
    programs=()
    for p in "$@"; do programs+=("$tree/bench/$p"); done
else
    programs=("$tree"/bench/*_bench)
fi
for exe in "${programs[@]}"; do
    name=$(basename "$exe")
    [ "$name" = startup_bench ] && continue
    [ -x "$exe" ] || continue
    echo "== $name" | tee -a "$out/verhaeltnisse.txt"
    "$exe" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=false >"$out/$name.txt" 2>&1
    echo "   Ende: $?" >>"$out/verhaeltnisse.txt"
    # The ratio block and what the program prints after it, up to the end of its output.
    sed -n '/^Verhältnis zur schnellsten Rohform/,$p' "$out/$name.txt" >>"$out/verhaeltnisse.txt"
    grep -E 'Rate .*Ziel' "$out/$name.txt" >>"$out/verhaeltnisse.txt"
done
