#!/usr/bin/env bash
# Runs every benchmark program of a benchmark build.
set -euo pipefail
build=${1:?build directory}
status=0
for program in "$build"/bench/bench_*; do
  [[ -x "$program" && -f "$program" ]] || continue
  echo "== $(basename "$program")"
  QT_QPA_PLATFORM=offscreen "$program" || status=1
done
exit $status
